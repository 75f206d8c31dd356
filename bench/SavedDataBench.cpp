/*
 * Times opening the shipped archive up to a built configuration, and encoding a large profile for
 * saving. The second benchmark uses the first one's work as setup: the configuration from
 * OpenShippedConf tells LateProfile which levels, wheels and items exist. Both create a platform
 * first, since the data path and the random numbers come from the current one.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "backend/CryptoProfile.h"
#include "conf/Conf.h"
#include "core/CheatsDefine.h"
#include "crypto/ZipArchive.h"
#include "datacache/Archive.h"
#include "platform/Platform.h"
#include "profile/ProfileTransaction.h"

namespace ottra {
namespace {

// Each stage is unwrapped with value(), so a missing file or a failed decryption throws instead of
// giving a time for half the work.
std::shared_ptr<conf::Conf> OpenShippedConf() {
    const auto file = platform::ReadWholeFile(platform::Current().builtData / datacache::ARCHIVE_DATA_FILE_NAME);
    const auto archive = datacache::TryDecrypt(AsBytes(file.value()), CheatsDefine::DATA_CACHE_MANAGER_KEY());
    const auto text = ZipArchive::Extract(archive.value().payload, datacache::CONF_FILE_NAME);
    return std::make_shared<conf::Conf>(ParseJson(AsText(text.value())).value());
}

/// Every level won, every wheel taken and the museum full.
std::shared_ptr<profile::Profile> LateProfile(const std::shared_ptr<conf::Conf>& conf) {
    const auto late = std::make_shared<profile::Profile>(conf);
    const profile::ProfileTransaction edit(late, [](bool) {});
    // Levels are numbered from 1, and the first number that belongs to no chapter ends the loop.
    for (int level = 1; conf->Chapters().FindChapterOfLevel(level) != nullptr; ++level) {
        // The order matters: the two calls after this one act on whichever level is current.
        edit.GameProgress().ChangeCurrentLevel(level);
        edit.GameProgress().CompleteCurrentLevel(platform::Current().random.Range(1, 4));
        edit.GameProgress().MoveCurrentLevelToCompleted();
    }
    for (const int wheel : conf->Wheels().GetAllWheels()) {
        edit.Wheels().CompleteWheel(wheel);
    }
    for (const conf::ConfMuseumItem& item : conf->Museum().Items()) {
        edit.MuseumProfile().BuyItem(item.Id());
    }
    return late;
}

/// Paid at every launch. The budget is 30 ms.
void OpenArchiveAndBuildConf(benchmark::State& state) {
    const platform::Platform platform;
    for ([[maybe_unused]] auto round : state) {
        // Keeps the compiler from dropping a result nobody reads. The file is read again each
        // round, so reading is part of the time.
        benchmark::DoNotOptimize(OpenShippedConf());
    }
}
BENCHMARK(OpenArchiveAndBuildConf)->Unit(benchmark::kMillisecond);

/// Paid in the frame of every save, besides the disk. The budget is 2 ms.
void EncodeLateProfile(benchmark::State& state) {
    const platform::Platform platform;
    // Built once before the loop, so that only serialising and encoding are measured.
    const auto late = LateProfile(OpenShippedConf());
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(backend::CryptoProfile(CheatsDefine::PROFILE_KEY(), 42).Serialize(late->Serialize()));
    }
}
BENCHMARK(EncodeLateProfile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ottra
