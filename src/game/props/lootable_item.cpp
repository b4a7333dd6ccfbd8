/*
 * Puts a pick-up on the map and hands its item to the key inventory when the hero's hurt fixture
 * touches it. Creation stores the entry in the record and the contact listener reads it back from
 * there.
 */
#include "game/props/lootable_item.hpp"

#include "game/combat/loot.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/services/inventory_intake.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr double kSize = 12;

void onLootableContact(World& w, const platform::CollisionEvent& event) {
    if (!event.began() || event.otherElement != kHurt) return;
    auto* item = recordAs<LootPickup>(event.self);
    if (!item || item->isLooted || !recordAs<Hero>(event.other)) return;
    // Set before the pop and the hand-over, so a further contact with the same record stops at the
    // test above and cannot add the item twice.
    item->isLooted = true;
    // A copy, so the inventory call does not depend on what the pop does to the record.
    const LootEntry entry = item->lootItem;
    popLootPickup(w, *item);
    addItemToKeyInventory(w, entry);
    w.ctx.sounds.playSound("loot");
}

}  // namespace

std::shared_ptr<LootPickup> createLootableItem(World& w, const std::string& name,
                                               const std::string& image, double x, double y) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;
    auto item = platform::newImageRect<LootPickup>(*layer, image, kSize, kSize);
    setCategory(*item, Category::loot);
    item->debugName = name;
    item->x = x;
    item->y = y;
    item->isMapObject = item->isMapObject2 = item->objectCollider = true;
    item->lootItem = {.name = name, .image = image};
    // Without a physics world the item is still drawn and listed, but no contact can take it.
    if (platform::PhysicsWorld::hasCurrent()) {
        auto& physics = platform::physics();
        physics.addBodyFromBounds(*item, platform::BodyType::Static, {.isSensor = true});
        physics.setFixedRotation(*item, true);
        physics.addCollisionListener(*item, whileVisiting(w, onLootableContact));
    }
    w.screen.mapObjectList.push_back(item);
    return item;
}

}  // namespace game
