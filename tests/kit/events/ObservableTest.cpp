/*
 * Pins down the behaviour of Observable and Observable2, using small listeners that count their
 * calls or write to a journal. The observer type given at construction decides which handler shape
 * is accepted and how Fire is called. Handlers count as equal by what they are bound to, so adding
 * an equal one again changes nothing. The two classes differ when handlers change the set during a
 * firing: Observable finishes with the set it began with, while Observable2 sees the change at
 * once.
 */
#include "kit/events/Observable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace VeskKit::Events {
namespace {

// One target with a method for each handler shape. The journal is optional and not owned, so tests
// that need only counts leave it null. The field order matters, since tests fill the struct by
// position.
struct Listener {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    int calls = 0;
    int answer = 0;

    void Ping() {
        ++calls;
        if (journal)
            journal->push_back(name);
    }
    void Pong() { ++calls; }
    void Take(int value) {
        ++calls;
        if (journal)
            journal->push_back(name + std::to_string(value));
    }
    void TakeByReference(const std::string&) { ++calls; }
    int Answer() {
        ++calls;
        return answer;
    }
    bool IsEven(int value) {
        ++calls;
        return value % 2 == 0;
    }
};

TEST(ObservableTest, TheSameHandlerIsKeptOnceAndOneRemovalUnsubscribesIt) {
    Observable<> notification(ObserverType::Default);
    Observable<int> numbers(ObserverType::Parameter);
    Listener listener;
    notification += Bind<&Listener::Ping>(&listener);
    notification += Bind<&Listener::Ping>(&listener);
    numbers += Bind<&Listener::Take>(&listener);
    numbers += Bind<&Listener::Take>(&listener);

    notification.Fire();
    numbers.Fire(5);
    // Two calls in total, one for each observable. Had the second additions been kept, the count
    // would be 4.
    EXPECT_EQ(listener.calls, 2);

    notification -= Bind<&Listener::Ping>(&listener);
    numbers -= Bind<&Listener::Take>(&listener);
    notification.Fire();
    numbers.Fire(5);
    // The count stays at 2, so a single removal was enough after two additions.
    EXPECT_EQ(listener.calls, 2);
}

TEST(ObservableTest, IdentityIsTargetAndOperation) {
    Observable<> notification(ObserverType::Default);
    Listener a, b;
    notification += Bind<&Listener::Ping>(&a);
    notification += Bind<&Listener::Pong>(&a);  // same target, another operation
    notification += Bind<&Listener::Ping>(&b);  // same operation, another target
    notification.Fire();
    // Ping and Pong are separate entries on a, giving 2 calls, while b has only Ping.
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);

    // A listener seen through one of its bases is still the same listener.
    struct Base {
        virtual ~Base() = default;
        int calls = 0;
        void Count() { ++calls; }
    };
    // Placed before Base in Derived and holding data of its own, so that the Base part does not
    // sit at the start of the object and its address differs from that of the whole.
    struct Other {
        virtual ~Other() = default;
        int padding = 0;
    };
    struct Derived : Other, Base {};
    Derived derived;
    Base* asBase = &derived;
    // Bound through the Derived pointer here and the Base pointer next. Both must come down to the
    // same target, or Count would run twice in one firing.
    notification += Bind<&Base::Count>(&derived);
    notification += Bind<&Base::Count>(asBase);
    notification.Fire();
    EXPECT_EQ(derived.calls, 1);
    // Removal works through the base pointer as well, although the handler was first added through
    // the derived one.
    notification -= Bind<&Base::Count>(asBase);
    notification.Fire();
    EXPECT_EQ(derived.calls, 1);
}

// Handlers that change the set while it fires: the firing uses the set as it was when it began.
TEST(ObservableTest, FiringCallsTheSetAsItWasWhenItBegan) {
    Observable<int> numbers(ObserverType::Parameter);
    std::vector<std::string> journal;
    Listener late{&journal, "late"};
    Listener victim{&journal, "victim"};
    // Changes the observable from inside its own firing: it removes itself, removes a handler that
    // has not run yet and adds a new one.
    struct Meddler {
        Observable<int>* event;
        Listener* late;
        Listener* victim;
        std::vector<std::string>* journal;
        void OnNumber(int) {
            journal->push_back("meddler");
            *event -= Bind<&Meddler::OnNumber>(this);  // removes itself
            *event -= Bind<&Listener::Take>(victim);   // and one still to come
            *event += Bind<&Listener::Take>(late);     // and adds one
        }
    };
    Listener first{&journal, "first"};
    Meddler meddler{&numbers, &late, &victim, &journal};
    numbers += Bind<&Listener::Take>(&first);
    numbers += Bind<&Meddler::OnNumber>(&meddler);
    numbers += Bind<&Listener::Take>(&victim);

    numbers.Fire(1);
    // victim still gets the 1 although it was removed before its turn, and late is not called yet
    // although it was already added.
    EXPECT_EQ(journal, (std::vector<std::string>{"first1", "meddler", "victim1"}));
    journal.clear();
    numbers.Fire(2);
    // `late` took the place the meddler freed, the most recent free place first.
    EXPECT_EQ(journal, (std::vector<std::string>{"first2", "late2"}));
}

TEST(ObservableTest, AFreedPlaceIsReusedByTheNextAddition) {
    Observable<> notification(ObserverType::Default);
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"}, d{&journal, "d"};
    for (Listener* l : {&a, &b, &c}) notification += Bind<&Listener::Ping>(l);
    // The places are a, b, c. Removing b leaves a gap in the middle, which d fills, so the calling
    // order is a, d, c and not the order of subscription.
    notification -= Bind<&Listener::Ping>(&b);
    notification += Bind<&Listener::Ping>(&d);
    notification.Fire();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "d", "c"}));
}

TEST(ObservableTest, AThrowingHandlerEndsTheFiring) {
    Observable<> notification(ObserverType::Default);
    struct Thrower {
        void Throw() { throw std::runtime_error("handler failed"); }
    } thrower;
    Listener before, after;
    notification += Bind<&Listener::Ping>(&before);
    notification += Bind<&Thrower::Throw>(&thrower);
    notification += Bind<&Listener::Ping>(&after);
    // The exception passes through Fire to the caller. Handlers before the thrower have run, and
    // those after it are skipped for this firing.
    EXPECT_THROW(notification.Fire(), std::runtime_error);
    EXPECT_EQ(before.calls, 1);
    EXPECT_EQ(after.calls, 0);
}

TEST(ObservableTest, HandlersOfTheWrongShapeAreRefusedWithAWarning) {
    engine::LogCapture log;
    Listener listener;
    // A Callback observable accepts only handlers that take nothing and return a value, so Take,
    // which wants an int and returns nothing, is refused.
    Observable<int> question(ObserverType::Callback);
    question += Bind<&Listener::Take>(&listener);
    // Removing a handler of the wrong shape warns just as adding one does, which is why the second
    // log entry equals the first.
    question -= Bind<&Listener::Take>(&listener);
    Observable<int> notification(ObserverType::Parameter);
    // The opposite mistake: Answer returns a value and takes none, where a Parameter observable
    // needs a handler with an argument.
    notification += Bind<&Listener::Answer>(&listener);
    Observable2<int, std::string> pair(ObserverType::Default);
    pair += Handler<void(int, std::string)>(&listener, "pair", [](int, std::string) {});

    // Four entries are required before indexing: one each for the refused addition and removal on
    // question, then one each for notification and pair.
    ASSERT_EQ(log.Entries().size(), 4u);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.type, engine::LogType::Warning);
    const char* prefix = "<color=red>ERROR: </color> Registering/Un-Registering Invalid Observer";
    EXPECT_EQ(log.Entries()[0].message,
              std::string(prefix) + " of type 'Parameter', type must be 'Callback'");
    EXPECT_EQ(log.Entries()[1].message, log.Entries()[0].message);
    EXPECT_EQ(log.Entries()[2].message,
              std::string(prefix) + " of type 'Callback', type must be 'Parameter'");
    EXPECT_EQ(log.Entries()[3].message,
              std::string(prefix) + " of type 'Parameter', type must be 'Default'");

    // None of the refused handlers was stored, so firing reaches nobody, and the question falls
    // back to 0.
    question.Fire(3);
    EXPECT_EQ(question.Fire(), 0);
    notification.Fire(3);
    pair.Fire(1, "x");
    EXPECT_EQ(listener.calls, 0);
}

TEST(ObservableTest, AQuestionIsAnsweredByTheFirstHandlerOnly) {
    Observable<int> question(ObserverType::Callback);
    Observable<int, bool> parity(ObserverType::CallbackAndParameter);
    // With no handler a question answers with the zero value of its type: 0 for int, false for
    // bool, even though 4 is even.
    EXPECT_EQ(question.Fire(), 0);
    EXPECT_FALSE(parity.Fire(4));

    // The fields are journal, name, calls and answer, so first will answer 7 and second 9.
    Listener first{nullptr, "first", 0, 7}, second{nullptr, "second", 0, 9};
    question += Bind<&Listener::Answer>(&first);
    question += Bind<&Listener::Answer>(&second);
    parity += Bind<&Listener::IsEven>(&first);
    parity += Bind<&Listener::IsEven>(&second);
    EXPECT_EQ(question.Fire(), 7);
    EXPECT_TRUE(parity.Fire(4));
    // One call from question and one from parity. The second listener is never asked while the
    // first is subscribed.
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 0);

    question -= Bind<&Listener::Answer>(&first);
    // With the first handler gone, the next one in the set becomes the one that answers.
    EXPECT_EQ(question.Fire(), 9);
}

TEST(ObservableTest, ParametersMayBeTakenByReference) {
    Observable<std::string> texts(ObserverType::Parameter);
    Listener listener;
    texts += Bind<&Listener::TakeByReference>(&listener);
    texts.Fire("hello");
    EXPECT_EQ(listener.calls, 1);
}

// Observable2 walks its live set: a handler removed by an earlier one is not called.
TEST(ObservableTest, PairNotificationsWalkTheLiveSet) {
    Observable2<int, int> pair(ObserverType::Parameter);
    std::vector<int> sums;
    // Only the addresses of these variables matter: they serve as the owner and tag that identify
    // a handler.
    int ownerA = 0, ownerB = 0, tagB = 0;
    pair += Handler<void(int, int)>(&ownerA, nullptr, [&](int x, int y) {
        sums.push_back(x + y);
        // The empty lambda plays no part in the match. Owner and tag are enough to find the
        // handler added below.
        pair -= Handler<void(int, int)>(&ownerB, &tagB, [](int, int) {});
    });
    pair += Handler<void(int, int)>(&ownerB, &tagB, [&](int x, int y) { sums.push_back(x * y); });
    pair.Fire(2, 3);
    // Only 2 + 3 = 5 is recorded. A 6 from 2 * 3 would mean that the removed handler had still
    // been called.
    EXPECT_EQ(sums, std::vector<int>{5});
}

}  // namespace
}  // namespace VeskKit::Events
