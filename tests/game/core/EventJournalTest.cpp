/*
 * Fires events and compares the journal's text entries, which are kept oldest first and hold the
 * event's name with its payload in brackets.
 */
#include <gtest/gtest.h>

#include "game/core/CoreEvents.h"
#include "kit/events/EventJournal.h"
#include "kit/uiview/ViewEvents.h"

namespace {

using VeskKit::Events::EventJournal;
namespace Events = VeskKit::Events::EventManager;

TEST(EventJournalTest, RecordsNotificationsWithTheirPayloadsButNotQuestions) {
    EventJournal::Clear();
    Events::DoFireShowViewEvent({VeskKit::UIView::Views::LevelComplete});
    Events::DOFireLevelFailType(FailType::Moves);
    Events::DoFireUpdateMoves(3);
    Events::DoFireTaskComplete();
    // Fired last, this question would show up as a fifth entry if questions were recorded.
    Events::DoFireGetTopViewEvent();
    EXPECT_EQ(EventJournal::Recent(),
              (std::vector<std::string>{"OnShowView(LevelComplete)", "LevelFailType(Moves)",
                                        "OnUpdateMoves(3)", "OnTaskComplete"}));
}

TEST(EventJournalTest, KeepsTheLatestFifty) {
    EventJournal::Clear();
    // Moves 0 to 9 are pushed out by the later ones, leaving 10 to 59, which is fifty entries.
    for (int i = 0; i < 60; ++i) Events::DoFireUpdateMoves(i);
    const auto recent = EventJournal::Recent();
    ASSERT_EQ(recent.size(), EventJournal::kCapacity);
    EXPECT_EQ(recent.front(), "OnUpdateMoves(10)");
    EXPECT_EQ(recent.back(), "OnUpdateMoves(59)");
}

}  // namespace
