"""Numbers and texts as a rigger reads them, and the parts of a case that every node shares:
its header, its operations and the messages the node showed."""
import os

SEPARATOR = "=" * 78
STATUS_NAMES = {0: "success", 1: "failure", 2: "not implemented"}


def fixed(value, decimals, width):
    """`value` with fixed decimals, with no "-0.000" for a value that rounds to zero."""
    if isinstance(value, str):  # "nan", "inf", "-inf" as gxhost writes them
        return value.rjust(width)
    text = "%*.*f" % (width, decimals, value)
    if float(text) == 0.0:
        text = "%*.*f" % (width, decimals, 0.0)
    return text


def short(value):
    """A setting's value without trailing zeros: 1, 0.4, -1.5."""
    if isinstance(value, bool):
        return "on" if value else "off"
    if isinstance(value, float):
        return ("%.6f" % value).rstrip("0").rstrip(".")
    return str(value)


def point(values):
    return "(%s)" % ", ".join(fixed(v, 3, 0) for v in values)


def say(text):
    for line in wrap(text, 78):
        print(line)


def wrap(text, width):
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = word if not line else line + " " + word
    return lines + ([line] if line else [])


def printHeader(name, case, casePath):
    print(SEPARATOR)
    print(name)
    print(SEPARATOR)
    say(case.get("description", ""))
    print("case: %s" % os.path.relpath(casePath))


def printOperations(result, describeDraw=None):
    """One line per operation: its status, or what a draw drew when `describeDraw` says it."""
    for record in result["operations"]:
        name = record["operation"]
        if name == "draw" and describeDraw:
            print("  %-6s %s" % (name, describeDraw(record["calls"])))
        elif record["status"] is not None:
            print("  %-6s -> %d (%s)" % (name, record["status"], STATUS_NAMES.get(record["status"], "?")))
        else:
            print("  %-6s done" % name)


def printMessages(result):
    messages = result["messages"]
    if not messages:
        print("messages: none")
        return
    print("messages:")
    for message in messages:
        if message["channel"] == "python":
            lines = message["text"].count("\n") + 1
            print("  %-6s the control script (%d lines), queued to run when Maya is idle" % ("python", lines))
        else:
            print("  %-6s %s" % (message["channel"], message["text"]))
