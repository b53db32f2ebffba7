/*
 * Walks the JSON of armatures, layouts and emitters and calls fail on the value whose name is
 * unknown, repeated or out of order. Armatures and layouts first gather the names of their bones
 * or widgets, then hand that set to checkMovement, which they share, as the only targets a
 * movement may have. The gathering must therefore be complete before the first movement is
 * checked.
 */
#include "bake/scenes/Checks.h"

#include "bake/core/Text.h"

#include <algorithm>

namespace bake {
namespace {

using Names = std::set<std::string>;

const Names kEasings{"linear",         "step",   "sineIn",  "sineOut",   "sineInOut",  "quadIn",   "quadOut",
                     "exponentialOut", "backIn", "backOut", "elasticIn", "elasticOut", "bounceOut"};
const Names kTracks{"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "color", "picture"};
const Names kWidgetTypes{"panel", "image", "button", "text", "atlasLabel", "loadingBar", "scrollView"};

void requireAmong(const Names& names, const std::string& name, const std::string& kind, const Json& where) {
    if (!names.contains(name)) {
        where.fail("unknown " + kind + ' ' + inQuotes(name));
    }
}

void requireAmong(const Names& names, const Json& name, const std::string& kind) {
    requireAmong(names, name.string(), kind, name);
}

void requirePicture(const Json& name, const PictureSet& pictures) {
    if (!pictures.find(name.string())) {
        name.fail("unknown picture " + inQuotes(name.string()));
    }
}

// Gathers the names and refuses the second use of one: a, b, a fails at the third object. Objects
// without a name are passed over.
Names uniqueNames(const Json::List& objects, const std::string& kind) {
    Names names;
    for (const Json& object : objects) {
        if (const Json* name = object.find("name"); name && !names.insert(name->string()).second) {
            name->fail("there is already a " + kind + ' ' + inQuotes(name->string()));
        }
    }
    return names;
}

// Looks only at keys written as lists. A track that is not a list, or an entry in it that is not
// one, passes unchecked.
void checkKeys(const Json& track) {
    if (!track.isList()) {
        return;
    }
    // Starting from 0 also refuses a negative first time. Equal times pass, so 0, 0.5, 0.5 is in
    // order while 0, 0.5, 0.3 is not.
    double time = 0;
    for (const Json& key : track.list()) {
        if (!key.isList()) {
            continue;
        }
        const Json::List& parts = key.list();
        if (parts.size() < 2 || parts.size() > 3) {
            key.fail("a key is [time, value] or [time, value, easing]");
        }
        if (parts[0].number() < time) {
            key.fail("keys must be in order of time");
        }
        time = parts[0].number();
        if (parts.size() == 3) {
            requireAmong(kEasings, parts[2], "easing");
        }
    }
}

// `kind` only words the messages; `targets` decides which names are accepted.
void checkMovement(const Json& movement, const Names& targets, const std::string& kind) {
    if (const Json* ease = movement.find("ease")) {
        requireAmong(kEasings, *ease, "easing");
    }
    for (const char* list : {"show", "hide"}) {
        for (const Json& name : movement.listOrEmpty(list)) {
            requireAmong(targets, name, kind);
        }
    }
    for (const auto& [target, tracks] : movement.membersOrEmpty("tracks")) {
        // The target is a member's key and so a plain string. Its tracks stand in as the value on
        // which to report the fault.
        requireAmong(targets, target, kind, tracks);
        for (const auto& [property, track] : tracks.members()) {
            requireAmong(kTracks, property, "track", track);
            checkKeys(track);
        }
    }
}

// Adds the links from bone to parent one by one, and before each walks up from the new parent
// through those already added. Given a under b, b under c and c under a, the third link leads from
// a to b to c, which is the bone itself, and fails. The order of the bones does not matter, as a
// loop is found at whichever link closes it.
void checkAncestry(const Json::List& bones, const Names& names) {
    std::map<std::string, std::string> parents;
    for (const Json& bone : bones) {
        if (const Json* parent = bone.find("parent")) {
            requireAmong(names, *parent, "bone");
            const std::string name = bone.stringOr("name", {});
            std::string ancestor = parent->string();
            // This ends because the links added so far hold no loop. A bone whose own link has not
            // been read yet counts as a top.
            while (ancestor != name && parents.contains(ancestor)) {
                ancestor = parents[ancestor];
            }
            if (ancestor == name) {
                parent->fail("bone " + inQuotes(name) + " is its own ancestor");
            }
            parents[name] = parent->string();
        }
    }
}

// Checks a widget and everything below it, adding each name to `names` on the way. Unlike bones,
// widgets may share a name, since the result of the insertion is not looked at.
void checkWidget(const Json& widget, const PictureSet& pictures, const Context& context, Names& names) {
    if (const Json* type = widget.find("type")) {
        requireAmong(kWidgetTypes, *type, "widget type");
    }
    names.insert(widget.stringOr("name", {}));
    for (const char* member : {"picture", "pressed", "disabled"}) {
        if (const Json* name = widget.find(member)) {
            requirePicture(*name, pictures);
        }
    }
    if (const Json* font = widget.find("font"); font && !context.isPublished(font->string())) {
        font->fail("unknown font " + inQuotes(font->string()));
    }
    for (const Json& child : widget.listOrEmpty("children")) {
        checkWidget(child, pictures, context, names);
    }
}

} // namespace

// A single `picture` wins over a `pictures` list, which then goes unread.
Json::List picturesOfBone(const Json& bone) {
    const Json* only = bone.find("picture");
    return only ? Json::List{*only} : bone.listOrEmpty("pictures");
}

void checkArmature(const Json& armature, const PictureSet& pictures) {
    const Json::List& bones = armature.listOrEmpty("bones");
    const Names names = uniqueNames(bones, "bone");
    // Relies on the bone names being unique, as the links are kept by name.
    checkAncestry(bones, names);
    for (const Json& bone : bones) {
        for (const Json& name : picturesOfBone(bone)) {
            requirePicture(name, pictures);
        }
    }
    // Called just for its refusal of duplicates; the set itself is not needed.
    uniqueNames(armature.listOrEmpty("movements"), "movement");
    for (const Json& movement : armature.listOrEmpty("movements")) {
        checkMovement(movement, names, "bone");
    }
}

void checkLayout(const Json& layout, const PictureSet& pictures, const Context& context) {
    Names names;
    // Fills `names` from the whole tree of widgets, which the animations below are then checked
    // against.
    checkWidget(layout, pictures, context, names);
    for (const auto& [name, animation] : layout.membersOrEmpty("animations")) {
        checkMovement(animation, names, "widget");
    }
}

void checkEmitter(const Json& emitter, const PictureSet& pictures) {
    requirePicture(emitter["picture"], pictures);
}

} // namespace bake
