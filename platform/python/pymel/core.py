"""A stand-in for the part of pymel.core that the curve-chain node's control script calls.

It works on one toy scene, `_scene` (see _toyscene.py): it records what the script does and answers
its queries, and it imitates nothing the script does not call. Flags it does not know raise
TypeError, so that a script reaching past it fails loudly instead of being half-imitated.

Tests build the scene with _scene.load(description) or _scene.loads(json_text), read it back with
_scene.dump() or _scene.dumps(), and find the commands in order in _scene.calls and the error
lines in _scene.messages; _scene.reset() empties it all.
"""
from pymel import _matrix
from pymel._toyscene import AttributeRecord, MayaAttributeError, MayaNodeError, Scene

__all__ = ["MayaAttributeError", "MayaNodeError", "PyNode", "Attribute", "objExists", "createNode", "duplicate",
           "delete", "parent", "listRelatives", "listConnections", "connectAttr", "setAttr", "getAttr", "xform",
           "select", "namespace", "undoInfo", "error", "displayError"]

_scene = Scene()

# The value of a new attribute of each numeric type that is given no default.
_ZEROS = {"double": 0.0, "float": 0.0, "long": 0, "bool": False}


def _flags(given, known):
    """`given` keyword flags with short names spelled out; unknown flags raise TypeError."""
    result = {}
    for flag, value in given.items():
        if flag not in known:
            raise TypeError("the pymel stand-in does not imitate the flag '%s'" % flag)
        result[known[flag]] = value
    return result


def _asNode(value):
    return value._node if isinstance(value, PyNode) else _scene.require(str(value))


def _asPlug(value):
    """(node record, plug path) of an Attribute or a "node.attribute" text."""
    if isinstance(value, Attribute):
        return value._node, value._path
    nodeName, _, path = str(value).partition(".")
    node = _scene.require(nodeName)
    return node, _scene.attribute(node, path)[1]


def _asList(value):
    return list(value) if isinstance(value, (list, tuple)) else [value]


class PyNode(object):
    def __init__(self, name):
        self._node = _asNode(name)

    @classmethod
    def _wrap(cls, node):
        instance = cls.__new__(cls)
        instance._node = node
        return instance

    def __str__(self):
        return self._node.name

    def __repr__(self):
        return "PyNode(%r)" % self._node.name

    def __eq__(self, other):
        return isinstance(other, PyNode) and other._node is self._node

    def __ne__(self, other):
        return not self == other

    def __hash__(self):
        return id(self._node)

    def name(self):
        return self._node.name

    def nodeName(self):
        return self._node.name

    def nodeType(self):
        return self._node.type

    def exists(self):
        return self._node.alive

    def namespace(self):
        return self._node.namespace()

    def stripNamespace(self):
        return self._node.name.rpartition(":")[2]

    def getParent(self):
        return PyNode._wrap(self._node.parent) if self._node.parent else None

    def rename(self, name):
        newName = _scene.qualify(name)
        if newName != self._node.name and _scene.find(newName) is not None:
            raise RuntimeError("rename: '%s' is taken" % newName)
        _scene.record("rename", self._node.name, newName)
        self._node.name = newName
        return self

    def attr(self, name):
        return Attribute(self._node, _scene.attribute(self._node, name)[1])

    def hasAttr(self, name):
        try:
            _scene.attribute(self._node, name)
        except MayaAttributeError:
            return False
        return True

    def addAttr(self, name, **flags):
        flags = _flags(flags, {"at": "type", "attributeType": "type", "dt": "type", "dataType": "type",
                               "dv": "default", "defaultValue": "default", "min": "minimum", "minValue": "minimum",
                               "max": "maximum", "maxValue": "maximum", "k": "keyable", "keyable": "keyable"})
        if self.hasAttr(name):
            raise RuntimeError("addAttr: %s already has an attribute '%s'" % (self._node.name, name))
        attributeType = flags.get("type", "double")
        record = AttributeRecord(attributeType, flags.get("default", _ZEROS.get(attributeType)),
                                 default=flags.get("default"), minimum=flags.get("minimum"),
                                 maximum=flags.get("maximum"), keyable=bool(flags.get("keyable", False)))
        self._node.attributes[name] = record
        _scene.record("addAttr", self._node.name, name, record.dump())


class Attribute(object):
    def __init__(self, node, path):
        self._node = node
        self._path = path

    def __str__(self):
        return self._node.name + "." + self._path

    def __repr__(self):
        return "Attribute(%r)" % str(self)

    def __getitem__(self, index):
        return Attribute(self._node, _scene.attribute(self._node, "%s[%d]" % (self._path, index))[1])

    def _record(self):
        return _scene.attribute(self._node, self._path)[0]

    def name(self):
        return str(self)

    def node(self):
        return PyNode._wrap(self._node)

    def type(self):
        return self._record().type

    def isConnected(self):
        return bool(_scene.connectionsOf(self._node, self._path))

    def disconnect(self):
        _scene.record("disconnectAttr", str(self))
        _scene.disconnectAll(self._node, self._path)

    def setLocked(self, locked):
        _scene.record("setLocked", str(self), bool(locked))
        self._record().locked = bool(locked)


def objExists(name):
    if isinstance(name, PyNode):
        return name.exists()
    nodeName, _, path = str(name).partition(".")
    node = _scene.find(nodeName)
    if node is None or not path:
        return node is not None
    return PyNode._wrap(node).hasAttr(path)


def createNode(nodeType, **flags):
    flags = _flags(flags, {"n": "name", "name": "name", "p": "parent", "parent": "parent"})
    name = _scene.uniqueName(_scene.qualify(flags.get("name") or nodeType + "1"))
    parentNode = _asNode(flags["parent"]) if flags.get("parent") is not None else None
    _scene.failIfAsked("createNode")
    _scene.record("createNode", nodeType, name, parentNode.name if parentNode else None)
    return PyNode._wrap(_scene.addNode(name, nodeType, parentNode))


def duplicate(node):
    original = _asNode(node)
    _scene.failIfAsked("duplicate")
    twin = _scene.duplicate(original, original.parent)
    _scene.record("duplicate", original.name, twin.name)
    return [PyNode._wrap(twin)]


def delete(nodes):
    for node in [_asNode(n) for n in _asList(nodes)]:
        _scene.record("delete", node.name)
        _scene.deleteNode(node)


def parent(child, newParent):
    """Parents `child` under `newParent`, keeping its world position, like pymel without flags."""
    childNode, parentNode = _asNode(child), _asNode(newParent)
    _scene.record("parent", childNode.name, parentNode.name)
    _scene.setParent(childNode, parentNode, keepWorldPosition=True)
    return [PyNode._wrap(childNode)]


def listRelatives(node, **flags):
    if _flags(flags, {"c": "children", "children": "children"}) != {"children": True}:
        raise TypeError("the pymel stand-in lists children only")
    return [PyNode._wrap(child) for child in _asNode(node).children]


def listConnections(attribute, **flags):
    flags = _flags(flags, {"type": "type", "t": "type", "plugs": "plugs", "p": "plugs"})
    others = [(node, path) for node, path in _scene.connectionsOf(*_asPlug(attribute))
              if flags.get("type") in (None, node.type)]
    if flags.get("plugs"):
        return [Attribute(node, path) for node, path in others]
    return [PyNode._wrap(node) for node, _ in others]


def connectAttr(source, destination):
    sourcePlug, destinationPlug = _asPlug(source), _asPlug(destination)
    _scene.record("connectAttr", "%s.%s" % (sourcePlug[0].name, sourcePlug[1]),
                  "%s.%s" % (destinationPlug[0].name, destinationPlug[1]))
    _scene.connect(sourcePlug, destinationPlug)


def setAttr(attribute, *values):
    node, path = _asPlug(attribute)
    record = _scene.attribute(node, path)[0]
    if record.locked or record.type == "matrix" or record.array:
        raise RuntimeError("setAttr: %s.%s cannot be set here" % (node.name, path))
    value = values[0] if len(values) == 1 else list(values)
    if record.type == "double3":
        value = [float(v) for v in value]
    _scene.record("setAttr", "%s.%s" % (node.name, path), value)
    record.value = value


def getAttr(attribute):
    node, path = _asPlug(attribute)
    if path == "matrix":
        return _scene.localMatrix(node)
    if path == "worldMatrix":
        return _scene.worldMatrix(node)
    value = _scene.attribute(node, path)[0].value
    return list(value) if isinstance(value, list) else value


def xform(node, **flags):
    """Only the world-space move: xform(node, ws=True, t=(x, y, z))."""
    flags = _flags(flags, {"ws": "worldSpace", "worldSpace": "worldSpace", "t": "translation",
                           "translation": "translation"})
    if not flags.get("worldSpace") or "translation" not in flags:
        raise TypeError("the pymel stand-in moves in world space only")
    record = _asNode(node)
    position = [float(v) for v in flags["translation"]]
    _scene.record("xform", record.name, position)
    parentInverse = _matrix.inverse(_scene.worldMatrix(record.parent))
    record.attributes["translate"].value = _matrix.transformPoint(position, parentInverse)


def select(nodes, **flags):
    if _flags(flags, {"r": "replace", "replace": "replace"}).get("replace", True) is not True:
        raise TypeError("the pymel stand-in replaces the selection only")
    _scene.selection = [_asNode(n) for n in _asList(nodes)]
    _scene.record("select", [n.name for n in _scene.selection])


def namespace(**flags):
    flags = _flags(flags, {"set": "set"})
    if "set" not in flags:
        raise TypeError("the pymel stand-in sets the current namespace only")
    _scene.record("namespace", flags["set"])
    _scene.currentNamespace = flags["set"].strip(":")


def undoInfo(**flags):
    flags = _flags(flags, {"swf": "stateWithoutFlush", "stateWithoutFlush": "stateWithoutFlush"})
    if "stateWithoutFlush" not in flags:
        raise TypeError("the pymel stand-in switches undo recording only")
    _scene.record("undoInfo", bool(flags["stateWithoutFlush"]))
    _scene.undoEnabled = bool(flags["stateWithoutFlush"])


def error(message):
    """Records the message and raises, as Maya's error command does."""
    _scene.record("error", str(message))
    _scene.messages.append({"kind": "error", "text": str(message)})
    raise RuntimeError(str(message))


def displayError(message):
    _scene.record("displayError", str(message))
    _scene.messages.append({"kind": "displayError", "text": str(message)})
