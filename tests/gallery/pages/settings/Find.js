// The first item below `item` (itself included) whose objectName is `name`, or null.
function item(root, name) {
    if (root.objectName === name)
        return root;
    for (let i = 0; i < root.children.length; ++i) {
        const found = item(root.children[i], name);
        if (found)
            return found;
    }
    return null;
}
