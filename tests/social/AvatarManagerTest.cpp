#include <gmock/gmock.h>

#include <fstream>

#include "app/Components.h"
#include "core/DI.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/resources/Bitmap.h"
#include "social/avatars/AvatarManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

namespace ottra::friends {
namespace {

using test::ScriptedServer;

/// A tiny picture file.
std::string PictureFile() {
    const test::TempFolder folder;
    const auto path = folder.Path() / "avatar.png";
    EXPECT_TRUE(Bitmap::Filled(4, 4, Color(0.2f, 0.6f, 0.5f, 1)).SavePng(path));
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A server of pictures.
class AvatarManagerTest : public test::EngineTest {
protected:
    AvatarManagerTest() : EngineTest(app::RegisterComponents) {
        _manager = &SceneObject::Create("Avatars").AddComponent<AvatarManager>();
        RunFrames();
    }

    std::string Address(std::string_view path) const { return _server.Address() + std::string(path); }

    std::size_t RequestsFor(std::string_view path) const {
        const auto requests = _server.Requests();
        return static_cast<std::size_t>(std::ranges::count_if(
            requests, [&](const ScriptedServer::Request& request) { return request.target == path; }));
    }

    const std::string _picture = PictureFile();
    ScriptedServer _server{
        std::vector{ScriptedServer::Reply{.body = _picture, .headers = {{"Content-Type", "image/png"}}}}};
    Ref<AvatarManager> _manager;
};

TEST_F(AvatarManagerTest, HandlesOfOneAddressShareOneDownloadAndAReleasedOneHearsNothing) {
    std::vector<SpritePtr> received;
    const auto first = _manager->GetAvatar(Address("/pictures/ada"));
    const auto second = _manager->GetAvatar(Address("/pictures/ada"));
    const auto released = _manager->GetAvatar(Address("/pictures/ada"));
    first->GetTexture([&](const SpritePtr& texture) { received.push_back(texture); });
    second->GetTexture([&](const SpritePtr& texture) { received.push_back(texture); });
    bool isReleasedCalled = false;
    released->GetTexture([&](const SpritePtr&) { isReleasedCalled = true; });
    released->Dispose();
    ASSERT_TRUE(RunUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(received[0]->size, Vec2(4, 4));
    EXPECT_FALSE(isReleasedCalled);
    EXPECT_EQ(RequestsFor("/pictures/ada"), 1);

    SpritePtr later;  // Once it is there, a new handle has it at once.
    _manager->GetAvatar(Address("/pictures/ada"))->GetTexture([&](const SpritePtr& texture) { later = texture; });
    EXPECT_EQ(later, received[0]);
}

TEST_F(AvatarManagerTest, AConfiguredNameGivesItsPictureAtOnceWithoutADownload) {
    _manager->Object().Destroy();
    RunFrames();
    const auto object = &Build(R"(
        <object><AvatarManager defaultAvatar="MapAvatar">
          <specialAvatars><avatar name="otter" avatar="AvatarNem"/></specialAvatars>
        </AvatarManager></object>)");
    const Ref<AvatarManager> configured = object->GetComponent<AvatarManager>();
    ASSERT_TRUE(configured);
    SpritePtr received;
    configured->GetAvatar("otter")->GetTexture([&](const SpritePtr& texture) { received = texture; });
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->name, "AvatarNem");
    EXPECT_EQ(configured->DefaultAvatar()->name, "MapAvatar");
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(AvatarManagerTest, TenDownloadsRunAtOnceAndASilentOneFailsAfterThreeTriesAndIsDropped) {
    // A server of its own for each, since a silent reply holds one of its threads.
    std::vector<std::unique_ptr<ScriptedServer>> silent;
    for (int i = 0; i < 10; ++i) {
        silent.push_back(std::make_unique<ScriptedServer>(
            std::vector{ScriptedServer::Reply{.manner = ScriptedServer::eManner::SILENT}}));
    }
    const test::LogCapture log;
    std::vector<std::shared_ptr<IAvatar>> held;
    for (int i = 0; i < 10; ++i) {
        held.push_back(_manager->GetAvatar(silent[i]->Address() + "/silent"));
        held.back()->GetTexture([](const SpritePtr&) { ADD_FAILURE() << "A failed download called back"; });
    }
    SpritePtr eleventh;
    held.push_back(_manager->GetAvatar(Address("/pictures/eleventh")));
    held.back()->GetTexture([&](const SpritePtr& texture) { eleventh = texture; });
    // The frames run in virtual time, but a request reaches its server in real time: on a busy machine a try could
    // time out before its request has even arrived. So each try lets the transfers run, in real time, until all ten
    // have arrived.
    const auto allArrived = [&](std::size_t tries) {
        for (int waited = 0; waited < 1000; ++waited) {
            if (std::ranges::all_of(silent, [&](const auto& server) { return server->Requests().size() >= tries; })) {
                return true;
            }
            _platform.http.Poll(0.01);
        }
        return false;
    };
    RunFrames();
    ASSERT_TRUE(allArrived(1));
    RunSeconds(4);
    EXPECT_EQ(RequestsFor("/pictures/eleventh"), 0);
    EXPECT_EQ(silent[0]->Requests().size(), 1);

    // Three tries of 5 s, in all.
    RunSeconds(1.5f);
    ASSERT_TRUE(allArrived(2));
    RunSeconds(5);
    ASSERT_TRUE(allArrived(3));
    RunSeconds(5.5f);
    ASSERT_TRUE(RunUntil([&] { return eleventh != nullptr; }));
    for (const char* line : {"[1] E Timeout", "[2] E Timeout", "[3] E Timeout"}) {
        EXPECT_EQ(std::ranges::count_if(log.Warnings(), [&](const std::string& text) { return text.ends_with(line); }),
                  10)
            << line;
    }
    EXPECT_EQ(silent[0]->Requests().size(), 3);
    RunSeconds(1.1f);
    EXPECT_EQ(_manager->HeldCount(), 1);  // Only the picture that arrived.
}

TEST_F(AvatarManagerTest, BeyondSixtyFourIdlePicturesTheLeastRecentlyAskedAreDropped) {
    int loaded = 0;
    for (int i = 0; i < 70; ++i) {
        _manager->GetAvatar(Address("/pictures/" + std::to_string(i)))->GetTexture([&](const SpritePtr&) { ++loaded; });
        RunFrames();  // Asked one after the other, so each has its own time.
    }
    // The handles went at once, so nobody hears of the pictures, but they are held.
    ASSERT_TRUE(RunUntil([&] { return RequestsFor("/pictures/69") == 1 && _manager->HeldCount() == 64; }));
    EXPECT_EQ(loaded, 0);
    std::size_t before = _server.Requests().size();
    _manager->GetAvatar(Address("/pictures/6"));  // Kept: no new download.
    RunFrames(2);
    EXPECT_EQ(_server.Requests().size(), before);
    _manager->GetAvatar(Address("/pictures/5"));  // Dropped: fetched again.
    ASSERT_TRUE(RunUntil([&] { return RequestsFor("/pictures/5") == 2; }));
}

}  // namespace
}  // namespace ottra::friends
