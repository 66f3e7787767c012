/*
 * Pins down how CallbackList orders, removes and answers. Adding appends even when an equal
 * handler is present, and removing takes only the last equal one. A list whose handlers return a
 * value gives an optional, empty when nobody is subscribed and otherwise the answer of the last
 * handler called.
 */
#include "kit/events/CallbackList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VeskKit::Events {
namespace {

struct Recorder {
    std::vector<std::string>* journal;
    std::string name;
    bool answer = false;
    void Note(int value) { journal->push_back(name + std::to_string(value)); }
    bool Grant(double) {
        journal->push_back(name);
        return answer;
    }
};

TEST(CallbackListTest, SubscriptionOrderWithDuplicatesAndLastEqualRemoved) {
    CallbackList<void(int)> list;
    std::vector<std::string> journal;
    Recorder a{&journal, "a"}, b{&journal, "b"};
    EXPECT_TRUE(list.Empty());
    list += Bind<&Recorder::Note>(&a);
    list += Bind<&Recorder::Note>(&b);
    list += Bind<&Recorder::Note>(&a);
    list.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "a1"}));

    journal.clear();
    // Two equal entries exist here. Taking the first would leave b2, a2, so the order checked next
    // shows that the later one went.
    list -= Bind<&Recorder::Note>(&a);
    list.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a2", "b2"}));
    list -= Bind<&Recorder::Note>(&a);
    list -= Bind<&Recorder::Note>(&b);
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackListTest, AnsweringListsReturnTheLastAnswer) {
    CallbackList<bool(double)> list;
    std::vector<std::string> journal;
    EXPECT_EQ(list.Invoke(1.0), std::nullopt);
    Recorder yes{&journal, "yes", true}, no{&journal, "no", false};
    list += Bind<&Recorder::Grant>(&yes);
    list += Bind<&Recorder::Grant>(&no);
    EXPECT_EQ(list.Invoke(1.0), false);
    list -= Bind<&Recorder::Grant>(&no);
    EXPECT_EQ(list.Invoke(1.0), true);
    // The first yes and no come from one Invoke: each handler runs even though only the last
    // answer is returned.
    EXPECT_EQ(journal, (std::vector<std::string>{"yes", "no", "yes"}));
}

}  // namespace
}  // namespace VeskKit::Events
