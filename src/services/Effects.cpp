#include "services/Effects.h"

namespace hexpot {

Armature* createArmature(const std::string& name) {
    Armatures::get().load(name + "/" + name + ".ExportJson");
    return Armature::create(name);
}

Armature* addArmature(Node* parent, const std::string& name, const MovementId& movement, Vec2 position, int z) {
    Armature* armature = createArmature(name);
    armature->setPosition(position);
    parent->addChild(armature, z);
    std::visit([armature](const auto& id) { armature->play(id); }, movement);
    return armature;
}

Armature* playEffect(Node* parent, const std::string& name, const MovementId& movement, Vec2 position, int z) {
    Armature* effect = addArmature(parent, name, movement, position, z);
    removeAtNextEvent(effect);
    return effect;
}

void removeAtNextEvent(Armature* armature) {
    armature->setMovementHandler([](Armature& self, MovementEvent, const std::string&) { self.removeFromParent(); });
}

void onMovementComplete(Armature* armature, std::function<void()> callback) {
    armature->setMovementHandler([callback = std::move(callback)](Armature&, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) {
            callback();
        }
    });
}

} // namespace hexpot
