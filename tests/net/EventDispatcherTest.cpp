/*
 * Checks the calling order and removal rules of EventDispatcher and how NetDataEvent reads a
 * frame's body. The listeners write into one shared text, so the string that Dispatch returns, and
 * empties for the next call, shows who was called and in what order. The command number becomes
 * the event type in hexadecimal: 770 is 0x302, padded to "0302".
 */
#include "net/EventDispatcher.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

class EventDispatcherTest : public EngineTest {
protected:
    struct Listener {
        void Hear(Event& /*event*/) {
            *heard += name;
            // Runs inside the handler's call, so a test can change the dispatcher in the middle of
            // a dispatch.
            if (then) then();
        }
        void HearLoudly(Event& /*event*/) { *heard += '!'; }
        EventDispatcher::OnEventHandler Handler() { return {this, &Listener::Hear}; }

        std::string* heard;
        char name;
        std::function<void()> then;
    };

    EventDispatcherTest() {
        for (Listener* listener : {&a_, &b_, &c_}) dispatcher_.AddEventListener("0302", listener->Handler());
    }

    std::string Dispatch(int cmd = 770) {
        dispatcher_.DispatchEvent(&NetDataEvent().Init(cmd, 0, std::nullopt));
        return std::exchange(heard_, {});
    }

    std::string heard_;
    Listener a_{&heard_, 'a'}, b_{&heard_, 'b'}, c_{&heard_, 'c'};
    EventDispatcher dispatcher_;
};

TEST_F(EventDispatcherTest, TheLastAddedIsCalledFirstAndAnEqualHandlerIsAddedOnce) {
    dispatcher_.AddEventListener("0302", a_.Handler());
    dispatcher_.AddEventListener("0302", {&a_, &Listener::HearLoudly});
    dispatcher_.AddEventListener("12345", a_.Handler());
    // Adding the equal handler of a again changed nothing, while the other method of the same
    // object counts as a new handler and, added last, comes first.
    EXPECT_EQ(Dispatch(), "!cba");
    EXPECT_EQ(Dispatch(0x12345), "a");

    // Removal by object takes both of its handlers, and the one under "12345" too.
    dispatcher_.RemoveEventListener(&a_);
    dispatcher_.RemoveEventListener("0302", c_.Handler());
    EXPECT_EQ(Dispatch(), "b");
    EXPECT_EQ(Dispatch(0x12345), "");
}

TEST_F(EventDispatcherTest, AHandlerRemovedDuringADispatchIsNotCalled) {
    // c is called first and removes itself and b, so only a is still heard after it.
    c_.then = [&] {
        dispatcher_.RemoveEventListener(&c_);
        dispatcher_.RemoveEventListener(&b_);
    };
    EXPECT_EQ(Dispatch(), "ca");

    dispatcher_.AddEventListener("0302", b_.Handler());
    b_.then = [&] { dispatcher_.RemoveAllListener(); };
    EXPECT_EQ(Dispatch(), "b");
}

TEST_F(EventDispatcherTest, AFramesBodyTellsWhetherItIsAnError) {
    const std::pair<FrameBody, std::optional<std::string>> cases[] = {
        {std::nullopt, std::nullopt}, {R"({"errMsg":"x"})", "x"}, {R"({"errMsg":7})", "7"}, {"[1]", std::nullopt}};
    NetDataEvent event;
    for (const auto& [body, message] : cases) {
        // The same event is filled again for each case, so Init must also drop the message of the
        // case before.
        EXPECT_EQ(event.Init(9, 0, body).errMsg(), message);
        EXPECT_EQ(event.isError(), message.has_value());
    }
    EXPECT_EQ(event.type, "0009");
    EXPECT_THROW(event.Init(9, 0, "\x81").isError(), std::exception);
}

TEST_F(EventDispatcherTest, ConvertGivesMapsTextKeys) {
    using Members = std::map<std::string, PlainValue>;
    const PlainValue expected = Members{{"7", std::vector<PlainValue>{Members{{"True", "x"}}}}};
    // A boolean key becomes "True" with a capital letter, and maps inside arrays are converted
    // too.
    EXPECT_TRUE(NetDataEvent::Convert(MsgPackMap{{7, MsgPackArray{MsgPackMap{{true, "x"}}}}}) == expected);
}

}  // namespace
}  // namespace orvane::test
