// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// The text resources of the book, one entry a line (lines end in CR LF; an
// empty line is an entry too). Only one text is held at a time: asking for
// another kind or language loads it in place of the held one.
class CollectionTextMaster {
public:
    enum class KIND { ZERO = 0, TIPS = 1, MONSTER = 2 };

    static void LoadText(KIND kind, bool eng);
    // The entry, or "" for a negative index or one past the last.
    static std::string GetText(int index);
    static std::string GetTipsText(int index, bool eng);
    // The lore of a monster: the line of its identifier.
    static std::string GetMonsterText(int monsterId, bool eng);
    // A tip number drawn at random from the held text (0 when none is held).
    static int GetRandomTipsIndex();
    static int GetLineCount() { return static_cast<int>(msTextLineArray.size()); }
    // Forgets the held text (the next request loads again).
    static void Reset();
    // "Texts/COLLECTION_TIPS_ENG" and so on.
    static std::string ResourcePath(KIND kind, bool eng);
    // The entries of a text: split at every line end, keeping empty lines; a
    // final line end closes the last entry and starts none.
    static std::vector<std::string> SplitLines(const std::string& text);

private:
    static KIND msKind;
    static bool msEngFlg;
    static std::vector<std::string> msTextLineArray;
};
