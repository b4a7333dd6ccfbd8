// Trees with the real bodies: see-through while the hero stands behind them, slow on the trunk,
// nothing for the small ones, and no block for anyone.
#include "game/props/constructors.hpp"
#include "props_fixture.hpp"

namespace {

using props_test::PropsTest;

class TreesTest : public PropsTest {
  protected:
    // Puts the hero's feet at (x, y) and lets the contacts begin or end.
    void standAt(double x, double y) {
        hero().x = x;
        hero().y = y;
        h.step(2);
    }
};

TEST_F(TreesTest, ATreeTurnsSeeThroughWhileTheHeroStandsBehindIt) {
    const double tx = 700, ty = 300;
    game::createBgTreeBig(w(), tx, ty);
    auto tree = listed("createBgTreeBig");
    // Behind: his hurt box reaches into the canopy (48 above the trunk).
    standAt(tx, ty - 40);
    EXPECT_DOUBLE_EQ(tree->alpha, 0.7);
    EXPECT_FALSE(hero().isTouchingaTree);
    standAt(tx + 200, ty - 40);
    EXPECT_DOUBLE_EQ(tree->alpha, 1);
    // In front: his hurt box meets the trunk from below, and the tree stays opaque.
    standAt(tx + 2, ty + 12);
    EXPECT_DOUBLE_EQ(tree->alpha, 1);
    // Walking round behind it without leaving the trunk changes nothing.
    standAt(tx + 2, ty - 1);
    EXPECT_DOUBLE_EQ(tree->alpha, 1);
    standAt(tx + 200, ty);
    standAt(tx + 2, ty - 1);  // a contact that begins behind it
    EXPECT_DOUBLE_EQ(tree->alpha, 0.7);
}

TEST_F(TreesTest, TheHerosFeetOnATrunkSlowHimExceptOnASmallTree) {
    const double tx = 700, ty = 300;
    for (const char* name : {"createBgTree2", "createBgTreeSmall"}) {
        SCOPED_TRACE(name);
        game::placeNamed(w(), name, tx, ty);
        auto tree = listed(name);
        const bool isTree = tree->isTree;
        standAt(tx + 3, ty);  // the feet circle (radius 7) over the trunk
        EXPECT_EQ(hero().isTouchingaTree, isTree);
        EXPECT_DOUBLE_EQ(tree->alpha, 1);  // level with its foot: not behind
        standAt(tx + 3, ty - 4);           // his feet still on the trunk, now behind it
        EXPECT_EQ(hero().isTouchingaTree, isTree);
        standAt(tx + 200, ty);
        EXPECT_FALSE(hero().isTouchingaTree);
        EXPECT_DOUBLE_EQ(tree->alpha, 1);
        game::removeProp(w(), *tree);
    }
}

// Trees are sensors: a walker passes through; the dry tree stops him at its foot.
TEST_F(TreesTest, WalkersPassThroughTreesButNotTheDryTree) {
    const double tx = 700, ty = 300;
    for (const char* name : {"createBgTree1", "createBgTreeDry"}) {
        SCOPED_TRACE(name);
        game::placeNamed(w(), name, tx, ty);
        auto tree = listed(name);
        standAt(tx - 20, ty);
        platform::physics().setLinearVelocity(hero(), 120, 0);
        for (int i = 0; i < 20; ++i) {
            platform::physics().setLinearVelocity(hero(), 120, 0);
            h.step();
        }
        if (tree->isTree) {
            EXPECT_GT(hero().x, tx + 10);
        } else {
            EXPECT_LT(hero().x, tx - 8);  // his feet (radius 7) against the trunk (radius 3)
        }
        game::removeProp(w(), *tree);
    }
}

}  // namespace
