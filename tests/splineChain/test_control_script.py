"""The control script as the curve-chain node fills it in, run against the pymel stand-in.

usage: test_control_script.py <control_script_fill executable> [unittest arguments]
with platform/python on PYTHONPATH.
"""
import ast
import subprocess
import sys
import unittest

from pymel import core

FILL_TOOL = sys.argv.pop(1) if len(sys.argv) > 1 else "control_script_fill"

PLACEHOLDERS = ("<CONTROLS>", "<PATTERN>", "<TEMPLATE>", "<COUNT>", "<THIS>")
WEIGHT_ATTRIBUTE = {"type": "double", "value": 1.0, "array": False, "default": 1, "min": 0, "max": 1,
                    "keyable": True, "locked": False}


def filledScript(controls, pattern, template, count, this):
    output = subprocess.check_output([FILL_TOOL, controls, pattern, template, str(count), this])
    return output.decode("utf-8")


def rigScene(prefix="", nodes=(), connections=(), network=True, **session):
    """This node, an empty controls group (moved, turned and scaled, so that local and world
    space differ), a template control and, unless asked not to, the template's network."""
    scene = {
        "nodes": [
            {"name": prefix + "chain1", "type": "splineChain",
             "attributes": {"controlMatrices": {"type": "matrix", "array": True},
                            "autoTangents": {"type": "double", "array": True},
                            "pins": {"type": "double", "array": True}}},
            {"name": prefix + "controls", "translate": [10, 0, 0], "rotate": [0, 0, 90], "scale": [2, 2, 2]},
            {"name": prefix + "template_control", "translate": [0, 1, 0], "rotate": [0, 30, 0]},
            {"name": prefix + "template_controlShape", "type": "nurbsCurve", "parent": prefix + "template_control"},
        ] + list(nodes),
        "connections": list(connections),
    }
    if network:
        scene["nodes"].append({"name": prefix + "rig_network", "type": "network",
                               "attributes": {"template": {"type": "message"}}})
        scene["connections"].append([prefix + "template_control.message", prefix + "rig_network.template"])
    scene.update(session)
    return scene


def controlChain(name, parent, nullTranslate=(0, 0, 0), controlTranslate=(0, 0, 0), attributes=None):
    """An existing control under its "_null" and "_dynParent_transform" parents."""
    return [
        {"name": name + "_dynParent_transform", "parent": parent},
        {"name": name + "_null", "parent": name + "_dynParent_transform", "translate": list(nullTranslate)},
        {"name": name, "parent": name + "_null", "translate": list(controlTranslate), "rotate": [10, 0, 0],
         "attributes": attributes or {}},
    ]


def runScript(scene, count, prefix="", pattern="path_{i}_control"):
    core._scene.load(scene)
    script = filledScript(prefix + "controls", pattern, prefix + "template_control", count, prefix + "chain1")
    definitions = {"__name__": "control_script"}
    exec(compile(script, "<control script>", "exec"), definitions)
    return definitions


def nodes():
    return dict((node["name"], node) for node in core._scene.dump()["nodes"])


def inputsOf(nodeName):
    """{attribute: source plug} of every connection into `nodeName`."""
    return dict((destination.partition(".")[2], source) for source, destination in core._scene.dump()["connections"]
                if destination.partition(".")[0] == nodeName)


def calls(command):
    return [call[1:] for call in core._scene.calls if call[0] == command]


def worldPosition(name):
    return core.getAttr(core.PyNode(name).attr("worldMatrix"))[3][0:3]


class ScriptTest(unittest.TestCase):
    def assertVectorEqual(self, actual, expected):
        for a, e in zip(actual, expected):
            self.assertAlmostEqual(a, e, places=9, msg="%r != %r" % (actual, expected))

    def assertRestored(self, chainName="chain1"):
        """nodeState and undo recording as the script leaves them, whatever they were before."""
        self.assertEqual(calls("undoInfo"), [[False], [True]])
        self.assertEqual([value for plug, value in calls("setAttr") if plug == chainName + ".nodeState"], [1, 0])
        self.assertTrue(core._scene.undoEnabled)
        self.assertEqual(core.getAttr(chainName + ".nodeState"), 0)


class CreatesMissingControls(ScriptTest):
    def test_creates_names_parents_attributes_connections_and_records(self):
        runScript(rigScene(), 4)
        scene = nodes()
        dynamicParents = ["path_%d_control_dynParent_transform" % k for k in range(1, 5)]
        self.assertEqual(scene["controls"]["children"], dynamicParents)
        for k in range(1, 5):
            control = "path_%d_control" % k
            self.assertEqual(scene[control]["parent"], control + "_null")
            self.assertEqual(scene[control + "_null"]["parent"], control + "_dynParent_transform")
            self.assertEqual(scene[control + "_dynParent_transform"]["parent"], "controls")
            self.assertEqual(scene[control]["attributes"]["autoTangent"], WEIGHT_ATTRIBUTE)
            self.assertEqual(scene[control]["attributes"]["pin"], WEIGHT_ATTRIBUTE)
            self.assertEqual(scene[control]["attributes"]["dynParent"]["type"], "message")
            self.assertEqual(inputsOf(control), {"dynParent": control + "_dynParent_transform.message"})
            self.assertEqual(scene["rig_network"]["attributes"][control]["type"], "message")
            self.assertFalse(scene["rig_network"]["attributes"][control]["locked"])
        expected = {"template": "template_control.message"}
        expected.update(("path_%d_control" % k, "path_%d_control.message" % k) for k in range(1, 5))
        self.assertEqual(inputsOf("rig_network"), expected)
        expected = {}
        for i in range(4):
            control = "path_%d_control" % (i + 1)
            expected["controlMatrices[%d]" % i] = control + ".worldMatrix"
            expected["autoTangents[%d]" % i] = control + ".autoTangent"
            expected["pins[%d]" % i] = control + ".pin"
        self.assertEqual(inputsOf("chain1"), expected)
        self.assertEqual(core._scene.dump()["selection"], ["path_4_control"])
        self.assertEqual(core._scene.messages, [])
        self.assertRestored()

    def test_first_two_controls_stay_where_duplicating_and_parenting_put_them(self):
        runScript(rigScene(), 2)
        for k in (1, 2):
            self.assertVectorEqual(worldPosition("path_%d_control" % k), worldPosition("template_control"))
            self.assertVectorEqual(core.getAttr("path_%d_control_null.t" % k), [0, 0, 0])

    def test_third_and_later_controls_continue_the_line_by_half_the_spacing(self):
        existing = (controlChain("path_1_control", "controls", (1, 0, 0), (0, 0.5, 0))
                    + controlChain("path_2_control", "controls", (3, 1, 0), (0, 0.5, 0.25)))
        core._scene.load(rigScene(nodes=existing))
        p1, p2 = worldPosition("path_1_control"), worldPosition("path_2_control")

        runScript(rigScene(nodes=existing), 4)

        self.assertVectorEqual(core.getAttr("path_3_control_null.t"), [4, 1.5, 0])
        self.assertVectorEqual(core.getAttr("path_4_control_null.t"), [4.5, 1.75, 0])
        p3 = [a + (a - b) / 2.0 for a, b in zip(p2, p1)]
        self.assertVectorEqual(worldPosition("path_3_control"), p3)
        self.assertVectorEqual(worldPosition("path_4_control"), [a + (a - b) / 2.0 for a, b in zip(p3, p2)])
        for k in (3, 4):
            self.assertVectorEqual(core.getAttr("path_%d_control.r" % k), [0, 0, 0])
            self.assertVectorEqual(core.getAttr("path_%d_control.s" % k), [1, 1, 1])
        self.assertVectorEqual(worldPosition("path_1_control"), p1)
        self.assertVectorEqual(worldPosition("path_2_control"), p2)
        self.assertEqual(sorted(inputsOf("rig_network")), ["path_3_control", "path_4_control", "template"])

    def test_control_names_keep_quotes_and_backslashes_of_the_pattern(self):
        controlName = runScript(rigScene(prefix="rig:"), 0, prefix="rig:", pattern='ctl "{i}" \\ end')["controlName"]
        self.assertEqual(controlName(12), 'rig:ctl "12" \\ end')


class ConnectsExistingControls(ScriptTest):
    def test_connects_only_inputs_that_are_free_and_only_weights_that_exist(self):
        weights = {"autoTangent": {"type": "double", "value": 1}, "pin": {"type": "double", "value": 1}}
        existing = [
            {"name": "path_1_control", "parent": "controls", "attributes": weights},
            {"name": "path_2_control", "parent": "controls", "attributes": {"autoTangent": weights["autoTangent"]}},
            {"name": "path_3_control", "parent": "controls", "attributes": weights},
            {"name": "driver", "attributes": {"out": {"type": "double"}}},
        ]
        taken = [["driver.worldMatrix", "chain1.controlMatrices[2]"], ["driver.out", "chain1.pins[2]"]]
        runScript(rigScene(nodes=existing, connections=taken, selection=["driver"]), 3)

        self.assertEqual(inputsOf("chain1"), {
            "controlMatrices[0]": "path_1_control.worldMatrix",
            "controlMatrices[1]": "path_2_control.worldMatrix",
            "controlMatrices[2]": "driver.worldMatrix",
            "autoTangents[1]": "path_2_control.autoTangent",
            "autoTangents[2]": "path_3_control.autoTangent",
            "pins[2]": "driver.out",
        })
        self.assertEqual(calls("duplicate") + calls("createNode") + calls("xform"), [])
        self.assertEqual(inputsOf("rig_network"), {"template": "template_control.message"})
        self.assertEqual(core._scene.dump()["selection"], ["driver"])
        self.assertRestored()

    def test_deletes_children_from_the_count_on_before_looking_at_controls(self):
        existing = [
            {"name": "path_1_control", "parent": "controls"},
            {"name": "path_2_control", "parent": "controls"},
            {"name": "path_3_control", "parent": "controls"},
            {"name": "stray_locator", "type": "locator", "parent": "controls"},
            {"name": "path_4_control", "parent": "controls"},
            {"name": "path_4_controlShape", "type": "nurbsCurve", "parent": "path_4_control"},
        ]
        runScript(rigScene(nodes=existing), 3)

        self.assertEqual(nodes()["controls"]["children"], ["path_1_control", "path_2_control", "path_3_control"])
        for gone in ("stray_locator", "path_4_control", "path_4_controlShape"):
            self.assertFalse(core.objExists(gone))
        self.assertEqual(core._scene.calls[:3], [["undoInfo", False], ["setAttr", "chain1.nodeState", 1],
                                                 ["delete", "stray_locator"]])
        self.assertEqual(core._scene.calls[3], ["delete", "path_4_control"])
        self.assertEqual(sorted(inputsOf("chain1")), ["controlMatrices[%d]" % i for i in range(3)])


class Namespaces(ScriptTest):
    def test_works_in_the_namespace_of_this_node(self):
        existing = [
            {"name": "rig:path_1_control", "parent": "rig:controls"},
            {"name": "path_1_control"},  # same name in the root namespace: not this rig's
        ]
        runScript(rigScene(prefix="rig:", nodes=existing), 2, prefix="rig:")

        scene = nodes()
        self.assertEqual(inputsOf("rig:chain1"), {
            "controlMatrices[0]": "rig:path_1_control.worldMatrix",
            "controlMatrices[1]": "rig:path_2_control.worldMatrix",
            "autoTangents[1]": "rig:path_2_control.autoTangent",
            "pins[1]": "rig:path_2_control.pin",
        })
        self.assertEqual(scene["rig:path_2_control"]["parent"], "rig:path_2_control_null")
        self.assertEqual(scene["rig:path_2_control_null"]["parent"], "rig:path_2_control_dynParent_transform")
        self.assertEqual(scene["rig:path_2_control_dynParent_transform"]["parent"], "rig:controls")
        self.assertEqual(inputsOf("rig:rig_network")["path_2_control"], "rig:path_2_control.message")
        self.assertEqual(calls("namespace"), [[":rig"], [":"]])
        self.assertEqual(core._scene.dump()["currentNamespace"], ":")
        self.assertEqual(inputsOf("path_1_control"), {})
        self.assertRestored("rig:chain1")


class Failures(ScriptTest):
    def test_an_exception_is_reported_and_the_node_state_and_undo_restored(self):
        cases = [
            # (what goes wrong, scene, count, controls made before it, part of the reported message)
            ("template cannot be duplicated", rigScene(failures=["duplicate"]), 2, [], "duplicate"),
            ("template has no network", rigScene(network=False), 3, ["path_1_control"], "setAttr"),
        ]
        for what, scene, count, made, message in cases:
            scene["nodes"][0]["attributes"]["nodeState"] = {"value": 2}
            scene["undoEnabled"] = False
            with self.assertRaises(RuntimeError, msg=what):
                runScript(scene, count)
            self.assertEqual([m["kind"] for m in core._scene.messages], ["error"], what)
            self.assertIn(message, core._scene.messages[0]["text"], what)
            self.assertEqual(sorted(n for n in nodes() if n.startswith("path_") and n.endswith("_control")), made)
            self.assertEqual(core._scene.dump()["selection"], [], what)
            self.assertRestored()

    def test_the_first_control_without_a_network_is_made_in_full_before_the_record_fails(self):
        with self.assertRaises(RuntimeError):
            runScript(rigScene(network=False), 3)
        self.assertEqual(nodes()["path_1_control"]["parent"], "path_1_control_null")
        self.assertEqual(inputsOf("chain1"), {"controlMatrices[0]": "path_1_control.worldMatrix",
                                              "autoTangents[0]": "path_1_control.autoTangent",
                                              "pins[0]": "path_1_control.pin"})

    def test_a_name_that_finds_no_node_stops_the_script_before_it_touches_anything(self):
        core._scene.load(rigScene())
        script = filledScript("no_such_group", "path_{i}_control", "template_control", 2, "chain1")
        with self.assertRaises(core.MayaNodeError):
            exec(compile(script, "<control script>", "exec"), {})
        self.assertEqual(core._scene.calls, [])


class NetworkRecords(ScriptTest):
    def setUp(self):
        definitions = runScript(rigScene(), 0)
        self.Network = definitions["Network"]
        core._scene.load({"nodes": [{"name": "net1", "type": "network"}, {"name": "objA"}, {"name": "objB"}]})

    def test_set_and_create_report_a_missing_or_taken_name(self):
        missing = self.Network("missing")
        self.assertIsNone(missing.get())
        made = self.Network("net2", createAnyway=True)
        self.assertEqual(made.get().nodeType(), "network")
        made.create("net1")
        self.assertEqual(made.get().name(), "net2")
        self.assertEqual(self.Network("net1", createAnyway=True).get().name(), "net1")
        self.assertEqual([m["text"] for m in core._scene.messages], [
            "Network: set() cannot find 'missing' network",
            "Network: create() cannot create 'net1' network. Object with this name already exists",
        ])

    def test_value_records_get_an_attribute_type_by_the_value(self):
        network = self.Network("net1")
        cases = [("label", "text", "string"), ("flag", True, "bool"), ("count", 3, "long"), ("weight", 0.5, "float")]
        for name, value, attributeType in cases:
            network.setAttr(name, value, "value", True)
            record = nodes()["net1"]["attributes"][name]
            self.assertEqual((record["type"], record["value"], record["locked"]), (attributeType, value, True), name)

    def test_connection_records_follow_their_object(self):
        network = self.Network("net1")
        network.setAttr("target", core.PyNode("objA").attr("message"))
        network.setAttr("target", core.PyNode("objB").attr("message"))
        network.setAttr("lost", "no_such_object")
        network.setAttr("other", 1, "unknown kind")
        self.assertEqual(inputsOf("net1"), {"target": "objB.message"})
        self.assertEqual(nodes()["net1"]["attributes"]["lost"]["type"], "message")
        self.assertNotIn("other", nodes()["net1"]["attributes"])
        core.delete("net1")
        network.setAttr("after", "x", "value")
        self.assertEqual(core._scene.messages, [])


class FilledLiterals(unittest.TestCase):
    def literals(self, script):
        """The values that stand where the placeholders stood."""
        found = {}
        for statement in ast.parse(script).body:
            if isinstance(statement, ast.Assign) and isinstance(statement.targets[0], ast.Name):
                value = statement.value
                argument = value.args[0] if isinstance(value, ast.Call) and value.args else value
                try:
                    found[statement.targets[0].id] = ast.literal_eval(argument)
                except ValueError:
                    pass
        return found

    def test_each_literal_holds_exactly_its_value(self):
        cases = [
            ["controls", "path_{i}_control", "template_control", 4, "chain1"],
            ['grp"quoted"', 'p\\{i}\\"\n\r"', "back\\slash\\", -3, "rig:this\n"],
            ["a\r\nb", "x<THIS>y<TEMPLATE>", "t<THIS>", 0, 'n"\\<COUNT>'],
            ["\\", '"""', "'''", 2147483647, "\"'\\n"],
        ]
        names = ("controlsGroup", "controlPattern", "controlTemplate", "controlCount", "thisNode")
        for values in cases:
            script = filledScript(*values)
            found = self.literals(script)
            self.assertEqual([found[name] for name in names], self.expectedLiterals(values), values)

    @staticmethod
    def expectedLiterals(values):
        """Each value as the later fill-in passes leave it: they scan what the earlier ones inserted."""
        texts = [values[0], values[1], values[2], str(values[3]), values[4]]
        result = []
        for slot, text in enumerate(texts):
            for later in range(slot + 1, len(PLACEHOLDERS)):
                text = text.replace(PLACEHOLDERS[later], texts[later])
            result.append(text)
        result[3] = int(result[3])
        return result


if __name__ == "__main__":
    unittest.main()
