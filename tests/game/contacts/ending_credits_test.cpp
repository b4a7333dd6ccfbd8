// The end credits: five cards over 47 seconds, the story marked done at the last card, and a
// run that stops when the scene is left.
#include "game/story/ending_credits.hpp"

#include <gtest/gtest.h>

#include "contacts_fixture.hpp"

namespace {

using contacts_test::ContactsTest;

class CreditsTest : public ContactsTest {
  protected:
    void SetUp() override {
        ContactsTest::SetUp();
        w().gameData.set("mapStage", "hearthhoarderStory", 7);  // as the resume leaves it
        savedBefore = savedStory();
        start = h.engine().now();
        game::endingCredits(w());
    }
    platform::Text* line(int n) {
        auto ui = w().layers.uiGroup.lock();
        for (const auto& c : ui->children()) {
            if (c->debugName == "creditLine" + std::to_string(n)) {
                return dynamic_cast<platform::Text*>(c.get());
            }
        }
        return nullptr;
    }
    void at(double seconds) { h.advanceMs(seconds * 1000 - (h.engine().now() - start)); }
    int savedStory() { return (*savedRecord())["mapStage"]["hearthhoarderStory"]; }

    double start = 0;
    int savedBefore = 0;  // the story counter in the file when the credits start
};

TEST_F(CreditsTest, FiveCardsFadeInAndOutAndTheLastOneMarksTheStoryDone) {
    ASSERT_NE(line(4), nullptr);
    EXPECT_EQ(line(1)->text(), "Written, Directed and Programmed by:");
    EXPECT_EQ(line(2)->text(), "Merrowin");
    EXPECT_DOUBLE_EQ(line(1)->x, w().centerX - 20);
    EXPECT_DOUBLE_EQ(line(1)->y, w().centerY - 50);
    EXPECT_DOUBLE_EQ(line(1)->fontSize(), 15);
    EXPECT_DOUBLE_EQ(line(2)->x, w().centerX - 50);
    EXPECT_DOUBLE_EQ(line(4)->y, w().centerY + 30);
    EXPECT_DOUBLE_EQ(line(4)->fontSize(), 14);
    EXPECT_DOUBLE_EQ(line(1)->alpha, 0);

    // When each card is fully shown, fading, or gone.
    const struct {
        double seconds;
        const char* title;
        double alpha;  // -1: between 0 and 1
    } timeline[] = {
        {0.9, "Written, Directed and Programmed by:", 0},
        {1.5, "Written, Directed and Programmed by:", -1},
        {2.1, "Written, Directed and Programmed by:", 1},
        {5.9, "Written, Directed and Programmed by:", 1},
        {6.5, "Written, Directed and Programmed by:", -1},
        {7.1, "Special Thanks to", 0},
        {10.1, "Special Thanks to", 1},
        {18.1, "Special Thanks to", 1},
        {26.1, "Special Thanks to", 1},
        {30.9, "Special Thanks to", -1},
        {34.1, "And most specially to you", 1},
        {45.9, "And most specially to you", 1},
        {46.5, "And most specially to you", -1},
    };
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.seconds);
        at(t.seconds);
        ASSERT_NE(line(1), nullptr);
        EXPECT_EQ(line(1)->text(), t.title);
        if (t.alpha < 0) {
            EXPECT_GT(line(4)->alpha, 0);
            EXPECT_LT(line(4)->alpha, 1);
        } else {
            EXPECT_NEAR(line(4)->alpha, t.alpha, 1e-9);
        }
        if (t.seconds > 7) {
            EXPECT_DOUBLE_EQ(line(1)->x, w().centerX - 50);
        }
        // The story is marked done, and saved, as the last card goes up at 31 s.
        EXPECT_EQ(savedStory(), t.seconds < 31 ? savedBefore : 8) << "saved story";
    }
    at(47.1);
    EXPECT_EQ(line(1), nullptr);
    EXPECT_EQ(line(4), nullptr);
    EXPECT_EQ(w().gameData.integer("mapStage", "hearthhoarderStory"), 8);
}

TEST_F(CreditsTest, CreditsThatFindTheSceneBeingLeftStopWithoutMarkingTheStoryDone) {
    at(20);  // card 3 is up
    ASSERT_EQ(line(2)->text(), "Sable Fenwick");
    app().leavingStage = true;
    at(40);
    EXPECT_EQ(line(2)->text(), "Sable Fenwick");
    EXPECT_EQ(w().gameData.integer("mapStage", "hearthhoarderStory"), 7);
    EXPECT_EQ(savedStory(), savedBefore);
}

}  // namespace
