// SPDX-License-Identifier: MIT
#include "ids/RingId.h"

#include "ids/RandomManager.h"

// Draws a ring id and builds the effect text of a ring in English or Japanese. The draw excludes
// its upper limit, so 1 and 30 give 1 .. 29, with NONE among the results. For the text, the id and
// language choose a format, and Fill puts the value in place of the marks.
RingId::ID RingId::GetRandomRing() { return static_cast<ID>(RandomManager::Instance().GetIntRand(1, 30)); }

namespace {

// The search resumes behind the inserted number, so replaced text is not scanned again. With 15,
// "HP+{0}%、 Recovery+{0}%" becomes "HP+15%、 Recovery+15%".
std::string Fill(const char* format, int value) {
    // Every {0} of the format takes the value (the battle rings name it twice).
    std::string text = format;
    const std::string mark = "{0}";
    const std::string v = std::to_string(value);
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + v.size())) {
        text.replace(at, mark.size(), v);
    }
    return text;
}

}  // namespace

std::string RingId::CreateInfoStr(int id, int value, bool eng) {
    if (id < NONE || id >= NUM) return "???";
    switch (id) {
    case NONE: return "";
    case POWERRING:
    case POWERRINGZ: return Fill(eng ? "AttackPower+{0}%" : "攻撃力+{0}%", value);
    case ELEMENTRING:
    case ELEMENTRINGZ: return Fill(eng ? "ElementPower+{0}%" : "属性力+{0}%", value);
    case SMASHRING:
    case SMASHRINGZ: return Fill(eng ? "Critical+{0}%" : "会心率+{0}%", value);
    case RECOVERYRING:
    case RECOVERYRINGZ: return Fill(eng ? "Recovery+{0}%" : "回復力+{0}%", value);
    case SMOOTHRING:
    case SMOOTHRINGZ: return Fill(eng ? "Friction-{0}" : "摩擦力-{0}", value);
    case RUBBERRING:
    case RUBBERRINGZ: return Fill(eng ? "Friction+{0}" : "摩擦力+{0}", value);
    // The Japanese gravity texts carry no mark, so Fill returns them unchanged and the value does
    // not show.
    case FEATHERRING: return Fill(eng ? "Gravity-{0}%" : "自身にかかる重力が少し減少", value);
    case FEATHERRINGZ: return Fill(eng ? "Gravity-{0}%" : "自身にかかる重力が減少", value);
    case GRAVITYRING: return Fill(eng ? "Gravity+{0}%" : "自身にかかる重力が少し増大", value);
    case GRAVITYRINGZ: return Fill(eng ? "Gravity+{0}%" : "自身にかかる重力が増大", value);
    case SPRINGRING:
    case SPRINGRINGZ: return Fill(eng ? "JumpPower+{0}" : "跳躍力+{0}", value);
    case WINGRING:
    case WINGRINGZ: return Fill(eng ? "JumpNum+{0}" : "跳躍数+{0}回", value);
    case PROPELLERRING:
    case PROPELLERRINGZ: return Fill(eng ? "SlingFloat+{0}%" : "タメ滞空力+{0}%", value);
    case REFLECTRING:
    case REFLECTRINGZ: return Fill(eng ? "ReflectDmg+{0}%" : "ダメージ反射+{0}%", value);
    case BATTLERING:
    case BATTLERINGZ: return Fill(eng ? "HP+{0}%、 Recovery+{0}%" : "ＨＰ+{0}%、回復力+{0}%", value);
    // Only LIFERING and LIFERINGZ get here, since ids outside 1 .. 29 have already returned.
    default: return Fill(eng ? "HP+{0}%" : "ＨＰ+{0}%", value);
    }
}
