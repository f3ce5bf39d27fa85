// SPDX-License-Identifier: MIT
#include "menus/CollectionTextMaster.h"

#include "engine/DebugLog.h"
#include "engine/Resources.h"
#include "ids/RandomManager.h"

// Keeps one text of the book in memory, split into lines, and serves entries by line number. The
// held kind and language act as the key: a request with the same key reuses the lines, another one
// replaces them. All of it is static and shared, so a call for monster lore also changes what the
// random tip number is drawn from.
CollectionTextMaster::KIND CollectionTextMaster::msKind = CollectionTextMaster::KIND::ZERO;
bool CollectionTextMaster::msEngFlg = false;
std::vector<std::string> CollectionTextMaster::msTextLineArray;

std::string CollectionTextMaster::ResourcePath(KIND kind, bool eng) {
    std::string path = "Texts/COLLECTION_";
    path += kind == KIND::MONSTER ? "MONSTER" : "TIPS";
    path += eng ? "_ENG" : "_JPN";
    return path;
}

std::vector<std::string> CollectionTextMaster::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // For "a\r\n\r\nb" the ends are found at 2, 4 and 6, giving "a", "" and "b".
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void CollectionTextMaster::LoadText(KIND kind, bool eng) {
    if (kind == KIND::ZERO) return;
    if (msKind == kind && msEngFlg == eng) return;
    // The key is stored before loading, so a missing text is not looked for again until the key
    // changes or Reset is called.
    msKind = kind;
    msEngFlg = eng;
    std::string text;
    if (!engine::Resources::LoadText(ResourcePath(kind, eng), text))
        engine::DebugLog::Write("collection: no text " + ResourcePath(kind, eng));
    msTextLineArray = SplitLines(text);
}

std::string CollectionTextMaster::GetText(int index) {
    if (index < 0 || index >= GetLineCount()) return "";
    return msTextLineArray[index];
}

std::string CollectionTextMaster::GetTipsText(int index, bool eng) {
    LoadText(KIND::TIPS, eng);
    return GetText(index);
}

std::string CollectionTextMaster::GetMonsterText(int monsterId, bool eng) {
    LoadText(KIND::MONSTER, eng);
    // The identifier is the line number counted from 0, so a line dropped from the text would
    // shift the lore of later monsters.
    return GetText(monsterId);
}

// Does not load anything itself; the tips have to be the text requested last.
int CollectionTextMaster::GetRandomTipsIndex() {
    if (msTextLineArray.empty()) return 0;
    return RandomManager::Instance().GetIntRand(0, GetLineCount());
}

void CollectionTextMaster::Reset() {
    msKind = KIND::ZERO;
    msEngFlg = false;
    msTextLineArray.clear();
}
