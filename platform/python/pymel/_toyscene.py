"""The toy scene behind the pymel stand-in.

Named nodes with a type, a parent, attributes and connections, and the session state that the
control script touches: the selection, the current namespace and the undo flag. Tests build a
scene with load()/loads() and read it back with dump()/dumps(); core.py works on it.
"""
import copy
import json
import re
from collections import OrderedDict

from pymel import _matrix

TRANSFORM_TYPES = ("transform", "joint")
SHORT_NAMES = {"t": "translate", "r": "rotate", "s": "scale"}
COMPUTED = ("matrix", "worldMatrix")
_PLUG_PATH = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)(?:\[(\d+)\])?$")


class MayaNodeError(ValueError):
    pass


class MayaAttributeError(AttributeError):
    pass


class AttributeRecord(object):
    def __init__(self, type, value=None, array=False, default=None, minimum=None, maximum=None,
                 keyable=False, locked=False):
        self.type = type
        self.value = value
        self.array = array
        self.default = default
        self.minimum = minimum
        self.maximum = maximum
        self.keyable = keyable
        self.locked = locked

    def dump(self):
        return {"type": self.type, "value": self.value, "array": self.array, "default": self.default,
                "min": self.minimum, "max": self.maximum, "keyable": self.keyable, "locked": self.locked}


def _builtinAttributes(nodeType):
    attributes = OrderedDict([("message", AttributeRecord("message")), ("nodeState", AttributeRecord("enum", 0))])
    if nodeType in TRANSFORM_TYPES:
        attributes["translate"] = AttributeRecord("double3", [0.0, 0.0, 0.0])
        attributes["rotate"] = AttributeRecord("double3", [0.0, 0.0, 0.0])
        attributes["scale"] = AttributeRecord("double3", [1.0, 1.0, 1.0])
        for name in COMPUTED:
            attributes[name] = AttributeRecord("matrix")
    return attributes


class NodeRecord(object):
    def __init__(self, name, type):
        self.name = name
        self.type = type
        self.parent = None
        self.children = []
        self.alive = True
        self.attributes = _builtinAttributes(type)

    def isTransform(self):
        return self.type in TRANSFORM_TYPES

    def namespace(self):
        """The namespace prefix with its trailing colon; empty in the root namespace."""
        return self.name.rpartition(":")[0] + ":" if ":" in self.name else ""


class Scene(object):
    def __init__(self):
        self.reset()

    def reset(self):
        self.nodes = []
        self.connections = []  # (source node, source plug path, destination node, destination plug path)
        self.selection = []
        self.currentNamespace = ""  # without colons; "" is the root namespace
        self.undoEnabled = True
        self.failures = set()  # commands that raise, so that a test can force a failure
        self.calls = []  # the scene-changing and session commands, in order
        self.messages = []  # {"kind": "error" or "displayError", "text": ...}

    # Lookup and naming

    def find(self, name):
        for node in self.nodes:
            if node.name == name:
                return node
        return None

    def require(self, name):
        node = self.find(name)
        if node is None:
            raise MayaNodeError("No object matches name: %s" % name)
        return node

    def qualify(self, name):
        """A name as Maya takes it: a name without a namespace lands in the current namespace."""
        if ":" in name:
            return name.lstrip(":")
        return self.currentNamespace + ":" + name if self.currentNamespace else name

    def uniqueName(self, name):
        if self.find(name) is None:
            return name
        stem = name.rstrip("0123456789")
        number = 1
        while self.find(stem + str(number)) is not None:
            number += 1
        return stem + str(number)

    def record(self, command, *arguments):
        self.calls.append([command] + list(arguments))

    def failIfAsked(self, command):
        if command in self.failures:
            raise RuntimeError("%s: failed in the test scene" % command)

    # Hierarchy

    def addNode(self, name, type, parent=None):
        if self.find(name) is not None:
            raise RuntimeError("name already taken: %s" % name)
        node = NodeRecord(name, type)
        self.nodes.append(node)
        if parent is not None:
            self.setParent(node, parent, keepWorldPosition=False)
        return node

    def setParent(self, node, parent, keepWorldPosition):
        world = self.worldMatrix(node)
        if node.parent is not None:
            node.parent.children.remove(node)
        node.parent = parent
        if parent is not None:
            parent.children.append(node)
        if keepWorldPosition and node.isTransform():
            local = _matrix.multiply(world, _matrix.inverse(self.worldMatrix(parent)))
            self.setTransform(node, *_matrix.decompose(local))

    def deleteNode(self, node):
        for child in list(node.children):
            self.deleteNode(child)
        self.setParent(node, None, keepWorldPosition=False)
        self.connections = [c for c in self.connections if node is not c[0] and node is not c[2]]
        self.selection = [n for n in self.selection if n is not node]
        self.nodes.remove(node)
        node.alive = False

    def duplicate(self, node, parent):
        twin = NodeRecord(self.uniqueName(node.name), node.type)
        twin.attributes = copy.deepcopy(node.attributes)
        self.nodes.append(twin)
        self.setParent(twin, parent, keepWorldPosition=False)
        for child in node.children:
            self.duplicate(child, twin)
        return twin

    # Transforms

    def setTransform(self, node, translate, rotate, scale):
        node.attributes["translate"].value = list(translate)
        node.attributes["rotate"].value = list(rotate)
        node.attributes["scale"].value = list(scale)

    def localMatrix(self, node):
        if node is None or not node.isTransform():
            return _matrix.identity()
        return _matrix.compose(*[node.attributes[name].value for name in ("translate", "rotate", "scale")])

    def worldMatrix(self, node):
        if node is None:
            return _matrix.identity()
        return _matrix.multiply(self.localMatrix(node), self.worldMatrix(node.parent))

    # Attributes and connections

    def attribute(self, node, path):
        """The record of plug `path` ("name", "t" or "name[3]") on `node`, and the path spelled out."""
        match = _PLUG_PATH.match(path)
        name = SHORT_NAMES.get(match.group(1), match.group(1)) if match else None
        record = node.attributes.get(name) if name else None
        if record is None or (match.group(2) is not None and not record.array):
            raise MayaAttributeError("%s has no attribute '%s'" % (node.name, path))
        return record, name if match.group(2) is None else "%s[%s]" % (name, match.group(2))

    def connect(self, source, destination):
        if any(c[2] is destination[0] and c[3] == destination[1] for c in self.connections):
            raise RuntimeError("%s.%s already has an incoming connection" % (destination[0].name, destination[1]))
        self.connections.append((source[0], source[1], destination[0], destination[1]))

    def connectionsOf(self, node, path):
        """The plugs at the other end of every connection of `path`, in the order they were made."""
        others = []
        for sourceNode, sourcePath, destinationNode, destinationPath in self.connections:
            if sourceNode is node and sourcePath == path:
                others.append((destinationNode, destinationPath))
            if destinationNode is node and destinationPath == path:
                others.append((sourceNode, sourcePath))
        return others

    def disconnectAll(self, node, path):
        self.connections = [c for c in self.connections
                            if not ((c[0] is node and c[1] == path) or (c[2] is node and c[3] == path))]

    # Building and reading back

    def load(self, description):
        """Replaces the scene with `description`: {"nodes": [{"name", "type", "parent", "translate",
        "rotate", "scale", "attributes": {name: {"type", "value", "array", "default", "min", "max",
        "keyable", "locked"}}}], "connections": [[source plug, destination plug]], "selection",
        "currentNamespace", "undoEnabled", "failures"}. Parents come before their children."""
        self.reset()
        for entry in description.get("nodes", []):
            self._loadNode(entry)
        for source, destination in description.get("connections", []):
            self.connect(self._plugNamed(source), self._plugNamed(destination))
        self.selection = [self.require(name) for name in description.get("selection", [])]
        self.currentNamespace = description.get("currentNamespace", ":").strip(":")
        self.undoEnabled = description.get("undoEnabled", True)
        self.failures = set(description.get("failures", []))

    def loads(self, text):
        self.load(json.loads(text))

    def _loadNode(self, entry):
        parentName = entry.get("parent")
        node = self.addNode(entry["name"], entry.get("type", "transform"),
                            self.require(parentName) if parentName else None)
        for name in ("translate", "rotate", "scale"):
            if name in entry:
                node.attributes[name].value = [float(value) for value in entry[name]]
        for name, settings in entry.get("attributes", {}).items():
            record = node.attributes.get(name)
            if record is None:
                node.attributes[name] = AttributeRecord(
                    settings["type"], settings.get("value"), settings.get("array", False), settings.get("default"),
                    settings.get("min"), settings.get("max"), settings.get("keyable", False),
                    settings.get("locked", False))
            else:
                record.value = settings.get("value", record.value)
                record.locked = settings.get("locked", record.locked)

    def _plugNamed(self, text):
        nodeName, _, path = text.partition(".")
        node = self.require(nodeName)
        return node, self.attribute(node, path)[1]

    def dump(self):
        return {
            "nodes": [self._dumpNode(node) for node in self.nodes],
            "connections": [[a.name + "." + pathA, b.name + "." + pathB] for a, pathA, b, pathB in self.connections],
            "selection": [node.name for node in self.selection],
            "currentNamespace": ":" + self.currentNamespace,
            "undoEnabled": self.undoEnabled,
            "messages": list(self.messages),
            "calls": list(self.calls),
        }

    def dumps(self):
        return json.dumps(self.dump(), indent=2)

    def _dumpNode(self, node):
        attributes = OrderedDict((name, record.dump()) for name, record in node.attributes.items()
                                 if name not in COMPUTED)
        return {"name": node.name, "type": node.type, "parent": node.parent.name if node.parent else None,
                "children": [child.name for child in node.children], "attributes": attributes}
