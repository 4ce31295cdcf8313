/*
 * Checks that scripts cannot crash or hang the native code through what is bound for them. The
 * binder's records are turned into Lua tables, from which Misuse.lua makes up calls for each
 * overload, getter and setter. The calls run as steps in a forked and confined child, which notes
 * its position and current action in shared memory. When a child dies, the parent reports the
 * noted action and forks another for the steps that remain. Both languages address a member by its
 * place in the list from DoorsOf, so that order has to stay the same between them.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/scripting/LuaClientOVN.h"
#include "assets/BundleCreater.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/ComponentRegistry.h"
#include "engine/core/objects/World.h"
#include "engine/graphics/display/Display.h"
#include "engine/script/binding/Binder.h"
#include "support/Archives.h"
#include "support/Confinement.h"
#include "support/Gestures.h"
#include "support/PhoneTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using Kind = BoundMember::Kind;

/// One way into the native code: an overload, a getter or a setter.
struct Door {
    // Both references point into the binder's records, so a Door must not outlive them.
    const BoundMember& member;
    const Signature& signature;
    std::string_view use;  ///< a key of `Uses` in Misuse.lua
};

// The position in the result is what Attack passes to Lua, counted from 1, and Records writes the
// entries in the same order.
std::vector<Door> DoorsOf(const BoundClass& bound) {
    std::vector<Door> doors;
    for (const BoundMember& member : bound.members) {
        const bool isStatic = member.kind == Kind::StaticProperty;
        const bool isProperty = isStatic || member.kind == Kind::Property;
        const char* call = member.kind == Kind::Constructor ? "new" : member.kind == Kind::Method ? "method" : "static";
        // The overloads of a property are its getters, and the setter is added separately. A
        // property that can be read and written thus gives two entries, "get" and "set".
        for (const Overload& overload : member.overloads) {
            doors.push_back({member, *overload.signature, !isProperty ? call : isStatic ? "getStatic" : "get"});
        }
        if (member.setter) doors.push_back({member, *member.setter->signature, isStatic ? "setStatic" : "set"});
    }
    return doors;
}

/// One that the build has copied for the tests.
fs::path TestFile(std::string_view name) {
    return SampleContentFolder() / "../../tests" / name;
}

/// The binder's records as Lua source.
std::string Records() {
    std::string source = "Classes = {}\n";
    for (const BoundClass& bound : Binder::Instance().Classes()) {
        // Doubled braces come out as single ones. Each class is listed by name in `Classes` and
        // also has its own table, whose array part holds the doors, so door 1 is at index 1.
        source += Format("Classes[#Classes + 1] = '{0}' Classes.{0} = {{isComponent = {1}, bases = {{", bound.name,
                         ComponentType::Find(bound.name) ? "true" : "false");
        for (const BoundClass::Base& base : bound.bases) {
            // A base that is not bound has no name in Lua and is left out.
            if (base.type->bound) source += Format("'{0}', ", base.type->bound->name);
        }
        source += "},\n";
        for (const Door& door : DoorsOf(bound)) {
            // The parameter types follow the named fields as plain array entries, in call order.
            source += Format("{{class = '{0}', name = '{1}', use = '{2}', ", bound.name, door.member.name, door.use);
            for (const Parameter& parameter : door.signature.Parameters())
                source += Format("'{0}', ", parameter.name());
            source += "},\n";
        }
        source += "}\n";
    }
    return source;
}

TEST(ScriptSurface, EveryParameterAndResultCanCross) {
    const std::set<std::string> plain{"any", "boolean", "function", "integer", "nil", "number", "string", "table"};
    const std::regex word(R"(\w+)");
    for (const BoundClass& bound : Binder::Instance().Classes()) {
        for (const Door& door : DoorsOf(bound)) {
            // One type text can mention several names, so the result and the parameters are joined
            // and checked word by word.
            std::string types = door.signature.result();
            for (const Parameter& parameter : door.signature.Parameters()) types += ' ' + parameter.name();
            for (std::sregex_iterator found(types.begin(), types.end(), word), end; found != end; ++found) {
                // Being found by name is not enough: the class needs its native type too.
                const BoundClass* named = Binder::Instance().Find(found->str());
                EXPECT_TRUE(plain.contains(found->str()) || (named && named->type))
                    << bound.name << '.' << door.member.name << " uses " << found->str() << ", which is not bound";
            }
        }
    }
}

/// A started game with a display and the sample's assets, in which Misuse.lua does its worst. Members delete and fetch
/// what they are given, so that happens in a confined child process. When one dies, the next goes on from there: a run
/// names every fault.
class Misuse : public PhoneTest {
protected:
    using Step = std::function<void()>;

    Misuse() {
        // The members may change or delete assets, so they get a copy and the sample itself stays
        // whole.
        fs::copy(SampleContentFolder(), App() / "resources", fs::copy_options::recursive);
        AddResource("Sound/SkillSound/probe.ogg", ReadFile(TestFile("Tone440.ogg")));
        AddScript("Common/Global.lua", Records());
        AddScript("Main.lua", ReadFile(TestFile("Misuse.lua")));
    }
    ~Misuse() override { munmap(progress_, sizeof *progress_); }

    void Survive(const std::vector<Step>& steps) {
        // Parent and child advance the same counter. If a child dies in step 3, the counter still
        // says 3, the parent reports it and the increment makes the next child start at 4.
        for (; progress_->step < steps.size(); ++progress_->step) {
            // Output still in the buffers would be copied by the fork and written twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            // RunChild never returns, so the lines below run in the parent alone.
            if (child == 0) RunChild(steps);
            int status = 0;
            waitpid(child, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == kUnconfined) GTEST_SKIP() << "no Landlock or namespaces";
            // The alarm set by Announce ends a child that takes too long, and its signal tells a
            // hang from a crash.
            const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
            EXPECT_EQ(status, 0) << (hung ? "hung in " : "failed in or after ") << progress_->doing;
            // A child that got no further than its start would fail the same way again, so no
            // other is forked.
            if (progress_->doing == kStart) return;
        }
    }

    /// Says what is about to be done, and gives it a time limit.
    void Announce(std::string_view doing) {
        // copy returns the number of characters written, at most 399, which leaves room for the
        // terminator. A longer text is cut.
        progress_->doing[doing.copy(progress_->doing, sizeof progress_->doing - 1)] = '\0';
        // A new alarm replaces the one before, so each announced action has the full time to
        // itself.
        alarm(kPatienceSeconds);
    }

    /// Calls a function of Misuse.lua. The last call may have ended the scripts, or restarted them.
    template <class Result, class... Arguments>
    Result Ask(std::string_view function, const Arguments&... arguments) {
        if (!LuaClientOVN::Instance()) StartScripts();
        const auto answer = Machine().Find(function).template CallFor<Result>(arguments...);
        // A failed call returns nothing. Its reason is the last line logged, which becomes the
        // exception.
        if (!answer) throw std::runtime_error(TakeErrors().back());
        return *answer;
    }

    /// What the fitting texts name.
    static void LayOutFiles() {
        // These paths are relative and land in the scratch folder, which RunChild has made the
        // current one.
        ReplaceFile("probe", "some bytes");
        ReplaceFile("folder/inner/file.txt", "more bytes");
        ReplaceFile(BundleCreater::GetBundleCachePath("probe"), ZipOf({{"probe.txt", "a text"}}));
    }

    void Attack(const std::string& className, int door) {
        // Repeated for each door, because the calls for an earlier one may have removed or changed
        // the files.
        LayOutFiles();
        // Prepare makes up the call for this attempt and describes it. An empty text means that
        // there are no more for this door.
        for (int attempt = 1;; ++attempt) {
            const auto call = Ask<std::string>("Prepare", className, door, attempt);
            if (call.empty()) break;
            // This comes before the call is made, so that a crash inside it is reported under its
            // description.
            Announce(call);
            if (!Ask<bool>("Strike")) continue;
            // What a call leaves behind may do its harm only in a later frame, so frames run
            // before the stored results are used.
            RunFrames();
            if (Ask<bool>("UseWhatWasStored")) Stroke();
            DropLoadedLevel();
        }
        // Misuse is expected to log errors, so what has been gathered is dropped before the next
        // door.
        TakeErrors();
        TakeLines();
    }

private:
    /// A drag across whatever lies in the middle of the screen, ending in the longest frame that there can be.
    static void Stroke() {
        // This is the centre of the 32 by 32 display opened in RunChild.
        FingerAt({16, 16});
        FingerAt({30, 2});
        Clock::ForceStep(Clock::kMaxDelta);
        LiftFinger({30, 2});
        // Put back, since the forced step would otherwise hold for all later frames.
        Clock::ForceStep(kStep);
    }

    /// Drawing it in every later frame would take most of the test's time.
    static void DropLoadedLevel() {
        if (SceneObject::Find("Features/Portal")) World::DestroyLevel();
    }

    static constexpr std::string_view kStart = "the start";
    static constexpr int kUnconfined = 77;
    static constexpr int kPatienceSeconds = 60;

    // Lies in memory shared across processes, so it holds plain data only: a string's own storage
    // would stay private to the child. The mapping starts zeroed, which makes the first step 0.
    struct Progress {
        std::size_t step;
        char doing[400];
    };

    [[noreturn]] void RunChild(const std::vector<Step>& steps) {
        const fs::path folder = App().parent_path();
        // Has to come before the game starts and before any step, since the steps delete and fetch
        // what they are given.
        if (!Confine(folder)) std::_Exit(kUnconfined);
        // A failed expectation in the child would not reach the parent's test result. Only the
        // exit status does, so problems are thrown.
        try {
            Announce(kStart);
            // Tries to create a file next to the test's folder. Success means that the confinement
            // is not in force.
            if (std::ofstream(folder.native() + ".escaped")) throw std::logic_error("the confinement does not hold");
            fs::current_path(Scratch());
            // The final 0 keeps a value that is already set. With no worker threads the software
            // renderer draws in the calling thread.
            setenv("LP_NUM_THREADS", "0", 0);
            setenv("MESA_SHADER_CACHE_DIR", DataFolder().c_str(), 1);
            Display::Open({.width = 32, .height = 32, .headless = true});
            // Steps may load or destroy levels, and the test's root object has to outlast them.
            root_->KeepAcrossLevels();
            StartGame();
            // The counter moves on only after a step has returned, so at a crash or an exception
            // it still names the culprit.
            for (; progress_->step < steps.size(); ++progress_->step) steps[progress_->step]();
            Announce("the shutdown");
            FrameLoop::Shutdown();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::_Exit(EXIT_FAILURE);
        }
        // Unlike the _Exit above, this runs the static destructors, so a fault in them also shows
        // in the status.
        std::exit(EXIT_SUCCESS);
    }

    // A shared mapping stays common to both sides of a fork, so the parent can read what the child
    // last wrote.
    Progress* progress_ = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(Misuse, EveryComponentCanBeAddedRunClonedAndDestroyedAsItIs) {
    std::vector<Step> steps;
    for (const auto& entry : ComponentRegistry()) {
        steps.emplace_back([this, type = entry.second] {
            Announce(type->Name());
            const Ref<SceneObject> object = SceneObject::Create("Bare", Ask<Ref<SceneObject>>("FreshStage").Get());
            object->Add(*type);
            RunFrames(2);
            // A component may destroy its own object while the frames run, so the reference is
            // tested before each use.
            const Ref<SceneObject> clone = object ? object->Clone(object->Parent()) : nullptr;
            RunFrames(2);
            if (object) object->Destroy();
            RunFrames();
            // The original goes by the deferred Destroy and the clone at once, so both ways are
            // tried for each type.
            if (clone) clone->DestroyNow();
            RunFrames();
        });
    }
    Survive(steps);
}

TEST_F(Misuse, EveryClassHasARealInstanceToBeTriedOn) {
    // Misuse.lua names the classes for which it has no instance. Their members could not be tried
    // on a real object.
    Survive({[this] {
        Announce("making an instance of each class");
        LayOutFiles();
        const auto classes = Ask<std::string>("OutOfReach");
        if (!classes.empty()) throw std::logic_error("`Makers` in Misuse.lua needs an entry for: " + classes);
    }});
}

constexpr int kShares = 12;

class MisusedMembers : public Misuse, public testing::WithParamInterface<int> {};

TEST_P(MisusedMembers, NeitherCrashNorHang) {
    std::vector<Step> steps;
    int counted = 0;
    for (const BoundClass& bound : Binder::Instance().Classes()) {
        for (int door = 1, count = static_cast<int>(DoorsOf(bound).size()); door <= count; ++door) {
            // The count runs on across classes, so share 3 takes the doors 3, 15, 27 and so on,
            // and the twelve shares together cover each door once. The class is captured by
            // reference into the binder's records, the door number by value.
            if (counted++ % kShares == GetParam())
                steps.emplace_back([this, &bound, door] { Attack(bound.name, door); });
        }
    }
    Survive(steps);
}

INSTANTIATE_TEST_SUITE_P(Share, MisusedMembers, testing::Range(0, kShares));

}  // namespace
}  // namespace orvane::test
