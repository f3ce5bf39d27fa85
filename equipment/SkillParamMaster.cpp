// SPDX-License-Identifier: MIT
#include "equipment/SkillParamMaster.h"

namespace {
// Builds the whole catalog in one go. The map sorts by identifier, so the order of the rows has no
// effect, and emplace keeps the first row if an identifier is given twice.
std::map<SkillId::ID, SkillParamData> BuildParamMap() {
    std::map<SkillId::ID, SkillParamData> m;
    auto add = [&m](SkillId::ID id, const char* ne, const char* nj, const char* ie, const char* ij, int v) {
        m.emplace(id, SkillParamData(id, ne, nj, ie, ij, v));
    };
    // The ZERO row is required: GetParam falls back to it.
    add(SkillId::ZERO, "-", "－", "-", "－", 1000000000);
    // The last number packs 1 BB DD M 0000, as the getters of SkillParamData read it. 1201040000
    // gives base 20, step 10 and highest level 4. Base and step can reach 99, the level 9.
    add(SkillId::HPUP, "HP up", "ＨＰアップ", "HP+{0}%", "ＨＰ+{0}%", 1201040000);
    add(SkillId::ATKUP, "Atk up", "攻撃アップ", "Attack+{0}%", "攻撃力+{0}%", 1100540000);
    add(SkillId::ELMUP, "Elm up", "属性アップ", "Element+{0}%", "属性力+{0}%", 1201040000);
    add(SkillId::CRITUP, "Crit up", "会心アップ", "Critical+{0}%", "会心率+{0}%", 1100540000);
    add(SkillId::RCVUP, "Rcv up", "回復アップ", "Recovery+{0}%", "回復力+{0}%", 1252540000);
    add(SkillId::FRICDWN, "Fric dwn", "摩擦軽減", "Friction-{0}", "摩擦力-{0}", 1100530000);
    add(SkillId::JUMPUP, "Jump up", "跳躍力強化", "JumpPower+{0}", "跳躍力+{0}", 1100530000);
    add(SkillId::JUMPPLS, "Jump pls", "跳躍数強化", "JumpNum+{0}", "跳躍数+{0}回", 1010140000);
    // Skills that are just on or off have base 1, step 0 and highest level 1, and their texts
    // carry no {0}.
    add(SkillId::RADAR, "Radar", "マップ強化", "EnemyRadar", "マップに敵を表示", 1010010000);
    add(SkillId::SWORDUP, "Sword up", "剣攻撃強化", "SwordAtk+{0}%", "剣攻撃力+{0}%", 1201040000);
    add(SkillId::KNIFEUP, "Knife up", "短剣攻撃強化", "KnifeAtk+{0}%", "短剣攻撃力+{0}%", 1201040000);
    add(SkillId::SPEARUP, "Spear up", "槍攻撃強化", "SpearAtk+{0}%", "槍攻撃力+{0}%", 1201040000);
    add(SkillId::HAMMERUP, "Hammer up", "槌攻撃強化", "HammerAtk+{0}%", "槌攻撃力+{0}%", 1201040000);
    add(SkillId::WANDUP, "Wand up", "杖攻撃強化", "WandAtk+{0}%", "杖攻撃力+{0}%", 1201040000);
    add(SkillId::BOWUP, "Bow up", "弓攻撃強化", "BowAtk+{0}%", "弓攻撃力+{0}%", 1201040000);
    add(SkillId::SUCTION, "Suction", "アイテム吸引", "ItemSuction", "アイテム吸引", 1010010000);
    add(SkillId::SEEKRCV, "Seek rcv", "回復さがし", "RcvGem+{0}%", "回復出現率+{0}%", 1050540000);
    add(SkillId::DROPUP, "Drop up", "素材さがし", "DropNum+{0}", "素材出現数+{0}", 1010120000);
    add(SkillId::BARROW, "B arrow", "爆裂矢", "BlastArrow", "爆裂矢装填", 1010010000);
    add(SkillId::PARROW, "P arrow", "貫通矢", "PiercingArrow", "貫通矢装填", 1010010000);
    // Here {0} is a count of arrows: 1020120000 gives base 2, step 1 and highest level 2.
    add(SkillId::MARROW, "M arrow", "複数矢", "MultipleArrow{0}", "{0}矢同時射出", 1020120000);
    add(SkillId::FLOATUP, "Float up", "タメ滞空強化", "SlingFloat+{0}%", "タメ滞空力+{0}%", 1202030000);
    add(SkillId::BLOWUP, "Blow up", "ホームラン", "BlowPower+{0}%", "吹っ飛ばし+{0}%", 1505040000);
    add(SkillId::REFLECTOR, "Reflector", "ダメージ反射", "ReflectDmg+{0}%", "ダメージ反射+{0}%", 1505040000);
    add(SkillId::ENCOUNTER, "Encounter", "挑発", "EncountUp", "敵出現速度アップ", 1010010000);
    return m;
}
} // namespace

// The strings come in by value and are moved into the members, so a temporary isn't copied again.
SkillParamData::SkillParamData(SkillId::ID skillId, std::string nameEng, std::string nameJpn, std::string infoEng,
                               std::string infoJpn, int baseDiffMaxYobi)
    : mSkillId(skillId), mNameEng(std::move(nameEng)), mNameJpn(std::move(nameJpn)), mInfoEng(std::move(infoEng)),
      mInfoJpn(std::move(infoJpn)), mBaseDiffMaxYobi(baseDiffMaxYobi) {}

// The catalog is built on the first call, once even with several threads, and later calls return
// the same map. References to its rows stay valid because nothing changes it afterwards.
const std::map<SkillId::ID, SkillParamData>& SkillParamMaster::GetParamMap() {
    static const std::map<SkillId::ID, SkillParamData> PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const SkillParamData& SkillParamMaster::GetParam(int id) {
    const auto& m = GetParamMap();
    auto it = m.find(static_cast<SkillId::ID>(id));
    // at() would throw std::out_of_range if the ZERO row were absent.
    return it == m.end() ? m.at(SkillId::ZERO) : it->second;
}
