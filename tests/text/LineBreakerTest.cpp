// SPDX-License-Identifier: MIT
// The Japanese line breaker: where a line may end (kana and kanji anywhere,
// never before ー、。」）！？ or a small kana, never after an opening bracket,
// not inside a Latin word or a number, inside katakana only when nothing else
// fits), on a table of cases with every character one unit wide; then the
// game's own Japanese texts broken by the renderer's widths.
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "quests/StageParamMaster.h"
#include "ui/FitText.h"
#include "ui/LineBreaker.h"
#include "ui/TextWidth.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// One unit per character (code point).
float Units(const std::string& s) {
    float n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        char32_t c = n == 1 ? b : (n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07);
        for (size_t k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

TEST(LineBreaker, BreaksWhereJapaneseMayBreak) {
    const struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"kana anywhere", "あいうえおかきくけこ", 5, {"あいうえお", "かきくけこ"}},
        {"all on one line", "あいう", 5, {"あいう"}},
        {"no line starts with 。", "あいうえ。かきく", 4, {"あいう", "え。かき", "く"}},
        {"no line starts with 、", "あいう、えお", 3, {"あい", "う、え", "お"}},
        {"no line starts with ー", "すごーいです", 2, {"す", "ごー", "いで", "す"}},
        {"no line starts with ！", "やった！", 3, {"やっ", "た！"}},
        {"no line starts with a small kana", "きゃっきゃ", 3, {"きゃっ", "きゃ"}},
        {"no line starts with 」", "「はい」と言った", 3, {"「は", "い」と", "言った"}},
        {"no line starts with ）", "攻撃（大）です", 3, {"攻撃", "（大）", "です"}},
        {"no line ends with 「", "あいう「えお」", 4, {"あいう", "「えお」"}},
        {"a closing bracket ends a line", "「はい」と言った", 4, {"「はい」", "と言った"}},
        {"a number stays whole, katakana too", "HPが10アップ", 4, {"HPが", "10", "アップ"}},
        {"katakana breaks when nothing else fits", "スーパーマン", 4, {"スーパー", "マン"}},
        {"English breaks at spaces", "Sword up(4pt) and more", 10, {"Sword", "up(4pt)", "and more"}},
        {"a word wider than the line is cut", "ABCDEFGH", 3, {"ABC", "DEF", "GH"}},
        {"hard breaks stay", "あい\r\nうえ\nお", 5, {"あい", "うえ", "お"}},
        {"an empty line stays", "あ\r\n\r\nい", 5, {"あ", "", "い"}},
        {"spaces at a break go", "ab  cd", 3, {"ab", "cd"}},
        {"no line starts with ～ after a space", "～ あいう ～", 6, {"～ あい", "う ～"}},
        {"an ideographic space is kept", "\u3000\u3000\u3000失敗", 5, {"\u3000\u3000\u3000失敗"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LineBreaker::Break(c.text, c.width, Units), c.lines) << c.what;
}

TEST(LineBreaker, BreakToTextKeepsTheTextsOwnBreaks) {
    EXPECT_EQ(LineBreaker::BreakToText("Stage01\r\n～ あいうえお ～", 7, Units), "Stage01\r\n～ あいうえ\nお ～");
    EXPECT_EQ(LineBreaker::BreakToText("", 6, Units), "");
    EXPECT_EQ(LineBreaker::BreakToText("あ\rい", 6, Units), "あ\rい");
}

TEST(LineBreaker, KinsokuClasses) {
    for (char32_t c : std::u32string(U"ー、。」）！？ぁっゃョァ")) EXPECT_TRUE(LineBreaker::IsNoLineStart(c)) << int(c);
    for (char32_t c : std::u32string(U"あア漢A1「")) EXPECT_FALSE(LineBreaker::IsNoLineStart(c)) << int(c);
    for (char32_t c : std::u32string(U"「（『【")) EXPECT_TRUE(LineBreaker::IsNoLineEnd(c)) << int(c);
    for (char32_t c : std::u32string(U"あ」。")) EXPECT_FALSE(LineBreaker::IsNoLineEnd(c)) << int(c);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) lines.push_back(l);
    }
    return lines;
}

// The tips and the monsters' lore, as the tips board and the book break
// them: every line fits, none starts or ends where it may not, and nothing
// but the spaces at the breaks is lost.
TEST(LineBreaker, TheGamesJapaneseTextsBreakByTheRenderersWidths) {
    if (TextWidth::Of("あ", 10) < 0) GTEST_SKIP() << "no font to measure with";
    int broken = 0;
    for (const char* file : {"/Texts/COLLECTION_TIPS_JPN.txt", "/Texts/COLLECTION_MONSTER_JPN.txt"}) {
        const std::vector<std::string> texts = ReadLines(std::string(TOCKLARK_ASSET_DIR) + file);
        ASSERT_FALSE(texts.empty()) << file;
        for (const std::string& t : texts)
            for (float width : {120.0f, 200.0f}) {
                auto measure = [](const std::string& s) { return TextWidth::Of(s, 9); };
                const std::vector<std::string> lines = LineBreaker::Break(t, width, measure);
                std::string joined;
                for (size_t i = 0; i < lines.size(); ++i) {
                    const std::u32string cs = Decode(lines[i]);
                    ASSERT_FALSE(cs.empty()) << t;
                    EXPECT_LE(measure(lines[i]), width) << lines[i];
                    if (i > 0) {
                        EXPECT_FALSE(LineBreaker::IsNoLineStart(cs.front())) << t << "\n  line: " << lines[i];
                    }
                    if (i + 1 < lines.size()) {
                        EXPECT_FALSE(LineBreaker::IsNoLineEnd(cs.back())) << lines[i];
                    }
                    joined += lines[i];
                }
                std::string unspaced;
                for (char ch : t)
                    if (ch != ' ') unspaced += ch;
                std::string joinedUnspaced;
                for (char ch : joined)
                    if (ch != ' ') joinedUnspaced += ch;
                EXPECT_EQ(joinedUnspaced, unspaced);
                broken += lines.size() > 1;
            }
    }
    EXPECT_GT(broken, 10) << "the texts were long enough to break";
}
// Every stage's title, as the result header shows it on its inset (112 x 30
// at font size 10), fits in both languages: wrapped by the renderer's widths
// and shrunk where it must.
TEST(LineBreaker, EveryStageTitleFitsTheResultHeader) {
    if (TextWidth::Of("あ", 10) < 0) GTEST_SKIP() << "no font to measure with";
    engine::Scene scene{"Titles"};
    auto* text = scene.CreateRoot("Title")->AddComponent<engine::UiText>();
    text->SetSize(112, 30);
    int shrunk = 0;
    for (bool eng : {true, false})
        for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank)
            for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
                const std::string title = "Stage" + std::string(no < 10 ? "0" : "") + std::to_string(no) + "\r\n～ " +
                                          StageParamMaster::GetStageParam(rank, no).GetTitle(eng) + " ～";
                const int size = FitTextInBox(text, title, 10, 6);
                shrunk += size < 10;
                EXPECT_EQ(text->GetFontSize(), size);
                EXPECT_FALSE(text->GetWrap()) << "the lines are broken already";
                int lines = 1;
                for (char c : text->GetText()) lines += c == '\n';
                EXPECT_LE(TextWidth::BlockHeight(lines, size), 30.0f) << title;
                std::stringstream in(text->GetText());
                bool hardStart = true; // the title's own breaks are CR LF, the breaker's LF
                for (std::string l; std::getline(in, l);) {
                    const bool hardEnd = !l.empty() && l.back() == '\r';
                    if (hardEnd) l.pop_back();
                    EXPECT_LE(TextWidth::Of(l, size), 112.0f) << title << ": " << l;
                    if (!hardStart && !l.empty()) {
                        EXPECT_FALSE(LineBreaker::IsNoLineStart(Decode(l).front())) << title << ": " << l;
                    }
                    hardStart = hardEnd;
                }
            }
    (void)shrunk;
    // A title longer than any of the catalog's shrinks until it fits.
    const int size = FitTextInBox(text, "Stage99\r\n～ とても長いステージの名前がここに入りますよ本当に長い ～", 10, 6);
    EXPECT_LT(size, 10);
    int lines = 1;
    for (char c : text->GetText()) lines += c == '\n';
    EXPECT_LE(TextWidth::BlockHeight(lines, size), 30.0f) << text->GetText();
}
} // namespace
