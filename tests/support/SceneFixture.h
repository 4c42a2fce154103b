#pragma once
// A fresh scene and message log for each test, with the log kept off the terminal.
#include <gtest/gtest.h>
#include <gxplatform/MessageLog.h>
#include <gxplatform/Scene.h>

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gxplatform::resetScene();
        gxplatform::clearMessageLog();
        gxplatform::setMessageEcho(false);
    }
    void TearDown() override {
        gxplatform::resetScene();
        gxplatform::clearMessageLog();
    }

    static std::vector<std::string> errors() { return gxplatform::loggedTexts("error"); }
    static std::vector<std::string> infos() { return gxplatform::loggedTexts("info"); }
};
