// Scenery: where the bodies lie against the images, the companions the ridges and the stone
// pillar bring, the sign board, and the mirrored camp props.
#include <string>

#include "game/props/constructors.hpp"
#include "platform/display/text.hpp"
#include "props_fixture.hpp"

namespace {

using props_test::PropsTest;

// A prop that sets its anchor first has its outline measured from the image's centre; the others
// from (x, y).
TEST_F(PropsTest, AnAnchorFirstOutlineLiesAboutTheImagesCentre) {
    const double x = 900, y = 400;
    game::createBgGiganticSword(w(), x, y);
    auto sword = listed("createBgGiganticSword");
    // The blade's foot: the outline from (x, y - 64.05) reaches from y - 19 to y + 20.
    EXPECT_EQ(physics().testPoint(*sword, x + 12, y), 1);
    EXPECT_EQ(physics().testPoint(*sword, x - 15, y + 12), 1);
    EXPECT_EQ(physics().testPoint(*sword, x + 12, y + 64), 0);  // where (x, y) would have put it
    EXPECT_EQ(physics().testPoint(*sword, x, y - 64), 0);

    game::createBgDungeonEntrance(w(), x, y);
    auto entrance = listed("createBgDungeonEntrance");
    EXPECT_EQ(physics().testPoint(*entrance, x, y), 1);  // measured from (x, y) itself
    EXPECT_EQ(physics().testPoint(*entrance, x + 50, y + 10), 0);

    // A harvestable's sensor sits above its foot: the red tuft's box 10 above the image's centre,
    // which lies 0.35 of its height above y.
    game::createBgRedGrass(w(), x, y);
    auto tuft = listed("createBgRedGrass");
    EXPECT_EQ(physics().testPoint(*tuft, x, y - 19), 1);
    EXPECT_EQ(physics().testPoint(*tuft, x, y - 1), 0);
}

TEST_F(PropsTest, EachRidgeBringsOneGrassTuftWithinItsSpreadAtAFixedDrop) {
    struct Case {
        const char* ridge;
        int spread;
        double drop;
    };
    const Case cases[] = {
        {"createBgRidge", 13, 13}, {"createBgRidgeTall", 15, 17}, {"createBgRidgeWide", 20, 21}};
    for (const Case& c : cases) {
        for (bool low : {true, false}) {
            SCOPED_TRACE(std::string(c.ridge) + (low ? " low" : " high"));
            low ? drawLowest() : drawHighest();
            const std::size_t before = listedCount();
            place(c.ridge, 700, 300);
            ASSERT_EQ(listedCount(), before + 2);
            auto tuft = listed("createBgRedGrass");
            ASSERT_NE(tuft, nullptr);
            // Listed right after its ridge.
            EXPECT_EQ(w().screen.mapObjectList.back().lock(), tuft);
            EXPECT_DOUBLE_EQ(tuft->x, 700 + (low ? -c.spread : c.spread));
            EXPECT_DOUBLE_EQ(tuft->y, 300 + c.drop);
            game::removeProp(w(), *tuft);
        }
    }
}

TEST_F(PropsTest, TheStonePillarStandsOnAFloorPlateBeneathEverythingSorted) {
    auto layer = w().layers.worldLayer.lock();
    const std::size_t before = listedCount();
    place("createBgStonePillar", 700, 300);
    auto pillar = listed("createBgStonePillar");
    EXPECT_EQ(listedCount(), before + 1);  // the plate is not listed
    ASSERT_GE(layer->numChildren(), 2);
    platform::DisplayObject* plate = layer->child(layer->numChildren() - 2);
    EXPECT_EQ(plate->kind(), platform::ObjectKind::Image);
    EXPECT_EQ(static_cast<platform::Image*>(plate)->path(),
              "Background/MapObjects/campObjects/floorLava.png");
    EXPECT_DOUBLE_EQ(plate->x, 700);
    EXPECT_DOUBLE_EQ(plate->y, 309);
    EXPECT_DOUBLE_EQ(plate->width, 60);
    EXPECT_DOUBLE_EQ(plate->height, 38);
    EXPECT_FALSE(physics().hasBody(*plate));
    EXPECT_EQ(game::worldObject(plate), nullptr);  // no flags: never depth-sorted

    // After a frame's depth sort, the plate still lies beneath the pillar and the hero, though
    // it is lower on the screen than both.
    hero().x = 700;
    hero().y = 290;
    h.step();
    auto index = [&](const platform::DisplayObject* o) {
        for (int i = 0; i < layer->numChildren(); ++i) {
            if (layer->child(i) == o) return i;
        }
        return -1;
    };
    EXPECT_LT(index(plate), index(pillar.get()));
    EXPECT_LT(index(plate), index(&hero()));
}

TEST_F(PropsTest, TheSignBoardShowsItsTextAboveTheWorld) {
    auto effects = w().layers.main2Group.lock();
    const std::size_t listedBefore = listedCount();
    for (const char* text : {"Smith", ""}) {
        SCOPED_TRACE(text);
        const int before = effects->numChildren();
        if (*text) {
            game::createBgBoard(w(), 300, 200, text);
        } else {
            game::createBgBoard(w(), 300, 200);
        }
        ASSERT_EQ(effects->numChildren(), before + 2);
        auto* board = static_cast<platform::Image*>(effects->child(before));
        auto* label = static_cast<platform::Text*>(effects->child(before + 1));
        ASSERT_EQ(board->kind(), platform::ObjectKind::Image);
        ASSERT_EQ(label->kind(), platform::ObjectKind::Text);
        EXPECT_EQ(board->path(), "Background/board.png");
        EXPECT_DOUBLE_EQ(board->width, 40);
        EXPECT_DOUBLE_EQ(board->height, 12);
        EXPECT_DOUBLE_EQ(board->anchorY, 0.95);
        EXPECT_DOUBLE_EQ(board->x, 300);
        EXPECT_DOUBLE_EQ(board->y, 200);
        EXPECT_FALSE(physics().hasBody(*board));
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->font(), "LCD_Solid.ttf");
        EXPECT_DOUBLE_EQ(label->fontSize(), 5.5);
        EXPECT_EQ(label->align(), platform::TextAlign::Center);
        EXPECT_DOUBLE_EQ(label->x, 300);
        EXPECT_DOUBLE_EQ(label->y, 195);
        EXPECT_FLOAT_EQ(label->fill.r, 0.2f);
        EXPECT_FLOAT_EQ(label->fill.g, 0.2f);
        EXPECT_FLOAT_EQ(label->fill.b, 0.2f);
    }
    EXPECT_EQ(listedCount(), listedBefore);
}

// Mirroring flips the image about the prop's position; the covers then block with an outline of
// their own, the bone covers with the same centred box.
TEST_F(PropsTest, MirroredCampPropsFlipTheImageAndTheCoversPickTheirMirroredOutline) {
    const double x = 700, y = 300;
    struct Case {
        const char* name;
        void (*make)(game::World&, double, double, std::optional<double>);
        double inside, outsideMirrored;  // points (x + dx, y + 1): in the plain outline only
    };
    const Case cases[] = {{"createCampCoverFront", game::createCampCoverFront, -15, 0},
                          {"createCampCoverBack", game::createCampCoverBack, -18, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(w(), x, y, std::nullopt);
        auto plain = listed(c.name);
        EXPECT_DOUBLE_EQ(plain->xScale, 1);
        EXPECT_EQ(physics().testPoint(*plain, x + c.inside, y + 1), 1);
        game::removeProp(w(), *plain);

        c.make(w(), x, y, -1);
        auto mirrored = listed(c.name);
        EXPECT_DOUBLE_EQ(mirrored->xScale, -1);
        EXPECT_EQ(physics().testPoint(*mirrored, x + c.inside, y + 1), 0);
        EXPECT_EQ(physics().testPoint(*mirrored, x + 10, y + 5), 1);
        game::removeProp(w(), *mirrored);
    }
    EXPECT_EQ(h.log().count("u didnt flip me"), 1);
    EXPECT_EQ(h.log().count("did u flip me"), 1);

    for (auto make : {game::createBgCampBoneFront, game::createBgCampBoneBack}) {
        make(w(), x, y, -1);
        auto bone =
            std::dynamic_pointer_cast<game::MapProp>(w().screen.mapObjectList.back().lock());
        EXPECT_DOUBLE_EQ(bone->xScale, -1);
        auto el = physics().element(*bone, 1);
        EXPECT_DOUBLE_EQ(el->width, 6);
        EXPECT_DOUBLE_EQ(el->x, 0);
        make(w(), x, y, std::nullopt);
        bone = std::dynamic_pointer_cast<game::MapProp>(w().screen.mapObjectList.back().lock());
        EXPECT_DOUBLE_EQ(bone->xScale, 1);
    }
}

}  // namespace
