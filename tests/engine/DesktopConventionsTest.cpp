// SPDX-License-Identifier: MIT
// The desktop's conventions the platform layer follows: the language from the
// environment as gettext chooses it, and a data folder only its owner reads.
#include "engine/DataFolder.h"
#include "engine/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Sets the variables for one case and puts them back afterwards.
class Environment {
public:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    Environment() {
        for (int i = 0; i < 4; ++i)
            if (const char* v = std::getenv(kNames[i])) mSaved[i] = v;
    }
    ~Environment() {
        for (int i = 0; i < 4; ++i) Set(kNames[i], mSaved[i] ? mSaved[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

private:
    std::optional<std::string> mSaved[4];
};

int ModeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}
} // namespace

TEST(DesktopConventions, LanguageComesFromLanguageBeforeTheLocaleAsGettextDoes) {
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang;
        const char* want;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8", "ja"},
        {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "en"},
        // LANGUAGE first, its first language of ours winning.
        {"ja", nullptr, nullptr, "en_US.UTF-8", "ja"},
        {"ja_JP:en", "en_US.UTF-8", nullptr, nullptr, "ja"},
        {"fr:de:ja:en", nullptr, nullptr, "en_US.UTF-8", "ja"},
        {"en:ja", nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {"::ja", nullptr, nullptr, "en_US.UTF-8", "ja"},
        // A list of none of ours: its first (shown in English), not the locale.
        {"fr", nullptr, nullptr, "ja_JP.UTF-8", "fr"},
        // An empty LANGUAGE is no list.
        {"", nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        // The C locale, or none, has no language: LANGUAGE is not read.
        {"ja", "C", nullptr, nullptr, "en"},
        {"ja", nullptr, nullptr, "POSIX", "en"},
        {"ja", nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {"ja", nullptr, nullptr, "C.UTF-8", "ja"},
    };
    Environment keep;
    engine::Device::SetLanguageOverride("");
    for (const Case& c : cases) {
        Environment::Set("LANGUAGE", c.language);
        Environment::Set("LC_ALL", c.lcAll);
        Environment::Set("LC_MESSAGES", c.lcMessages);
        Environment::Set("LANG", c.lang);
        EXPECT_EQ(engine::Device::Language(), c.want)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
    // The --lang option outranks them all.
    Environment::Set("LANGUAGE", "ja");
    Environment::Set("LANG", "ja_JP.UTF-8");
    engine::Device::SetLanguageOverride("en");
    EXPECT_EQ(engine::Device::Language(), "en");
    engine::Device::SetLanguageOverride("");
}

TEST(DesktopConventions, TheDataFolderAndTheParentsItMakesAreTheOwnersAlone) {
    const fs::path root = fs::temp_directory_path() / ("tk_folder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::permissions(root, fs::perms(0755));
    const std::string before = engine::DataFolder::GetPath();
    const mode_t oldMask = ::umask(022);
    engine::DataFolder::SetPath((root / "share" / "tocklark").string());
    ::umask(oldMask);
    EXPECT_EQ(ModeOf(root / "share"), 0700);
    EXPECT_EQ(ModeOf(root / "share" / "tocklark"), 0700);
    // A folder that was there keeps its mode.
    EXPECT_EQ(ModeOf(root), 0755);
    EXPECT_TRUE(engine::DataFolder::Write("probe.bytes", {1, 2, 3}));
    EXPECT_TRUE(engine::DataFolder::Exists("probe.bytes"));
    engine::DataFolder::SetPath(before);
    fs::remove_all(root);
}
