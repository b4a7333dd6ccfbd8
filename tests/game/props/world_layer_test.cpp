// The end of the world layer with its visit, taking a prop off the map, and the test screen
// standing one of every prop.
#include <map>
#include <string>
#include <vector>

#include "game/props/bundles.hpp"
#include "game/props/constructors.hpp"
#include "game/props/harvest.hpp"
#include "game/props/world_layer.hpp"
#include "props_fixture.hpp"

namespace {

using props_test::PropsTest;

TEST_F(PropsTest, ClearingTheWorldLayerLeavesNoChildNoBodyAndNoListedProp) {
    std::vector<std::weak_ptr<platform::DisplayObject>> placed;
    // The props of the world layer: those above or beneath it go with the scene's groups.
    for (const game::PropRow* row : game::propRows()) {
        if (row->layer == game::PropLayer::world) placed.push_back(place(row->constructor));
    }
    game::createBigTreeBundles3Green(w(), std::vector<game::MapPoint>{{500, 300}, {700, 300}});
    auto grass = place("createBgRedGrass");
    ASSERT_TRUE(game::harvestProp(w(), *grass, game::HarvestBy::sword));  // a wait still running
    grass.reset();
    for (const auto& ref : w().screen.mapObjectList) placed.push_back(ref);
    std::weak_ptr<platform::DisplayObject> heroRef = hero().weak_from_this();
    std::weak_ptr<platform::Group> layerRef = w().layers.worldLayer;
    ASSERT_GT(layerRef.lock()->numChildren(), 130);

    game::clearWorldLayer(w());
    EXPECT_TRUE(w().layers.worldLayer.expired());
    EXPECT_TRUE(w().screen.mapObjectList.empty());
    EXPECT_TRUE(layerRef.expired() || layerRef.lock()->numChildren() == 0);
    // Nothing holds on to them: not the list, not a body, not a running wait.
    for (const auto& ref : placed) EXPECT_TRUE(ref.expired());
    EXPECT_TRUE(heroRef.lock()->isRemoved());  // the visit keeps its record until it ends
    EXPECT_FALSE(physics().hasBody(*heroRef.lock()));
    h.advanceMs(11000);  // the cancelled wait never comes back

    game::clearWorldLayer(w());  // already gone: nothing happens
    EXPECT_TRUE(w().layers.worldLayer.expired());
}

TEST_F(PropsTest, TakingAPropOffTheMapRemovesItsBodyAndItsEntryAndNothingElse) {
    auto first = place("createBgPillar", 500, 300);
    auto second = place("createBgTree1", 600, 300);
    const std::size_t before = listedCount();
    std::weak_ptr<game::MapProp> ref = first;
    game::removeProp(w(), *first);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_FALSE(physics().hasBody(*first));
    EXPECT_EQ(listedCount(), before - 1);
    EXPECT_EQ(listed("createBgPillar"), nullptr);
    EXPECT_EQ(listed("createBgTree1"), second);
    EXPECT_TRUE(physics().hasBody(*second));
    first.reset();
    EXPECT_TRUE(ref.expired());
}

TEST(TestScreen, AScreenWithoutItsOwnBuilderCanStandOneOfEveryProp) {
    world_test::WorldRun run;
    run.writeSave(1, run.record({{"mapStage", "tutorialStory", 3}}));
    const int rows = static_cast<int>(game::propRows().size());
    run.ctx().testScreenContent = {.props = rows};
    run.enterWorld();
    std::map<std::string, int> count;
    for (const auto& ref : run.w().screen.mapObjectList) {
        if (auto p = ref.lock()) ++count[p->debugName];
    }
    for (const game::PropRow* row : game::propRows()) {
        // The ridges bring a red tuft each.
        const int extra = row->constructor == "createBgRedGrass" ? 3 : 0;
        const int listed = row->listed ? 1 : 0;  // the campfire and the dirt patch are not
        EXPECT_EQ(count[std::string(row->constructor)], listed + extra) << row->constructor;
    }
}

}  // namespace
