// SPDX-License-Identifier: MIT
#include "save/SaveStateJson.h"

#include "ids/EquipPartId.h"
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "save/Global.h"

#include <string>

// Builds a JSON object from the live save data and hangs it under root["save"]. The four records
// come from the Global singleton and are read in place, so the snapshot shows unsaved changes too.
// Equipment is written part by part, then materials, totals, settings and extension levels; the
// finished object is attached at the end.
void AppendSaveStateJson(engine::Json& root) {
    Global& g = Global::Instance();
    PlayerSaveData& player = g.GetPlayerSD();
    MaterialSaveData& material = g.GetMaterialSD();
    SystemSaveData& system = g.GetSystemSD();

    engine::Json save = engine::Json::Object();
    save["mEquipSetIndex"] = player.mEquipSetIndex;
    save["mMaxEquipSetNum"] = player.mMaxEquipSetNum;
    // Every owned piece per part (box order) and the pieces' places worn by the current set.
    engine::Json boxes = engine::Json::Object();
    engine::Json worn = engine::Json::Object();
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) {
        engine::Json pieces = engine::Json::Array();
        // A part without save data still gets an empty array, so "equipment" and "wornSet" hold
        // the same part keys.
        if (EquipmentSaveData* box = g.GetEquipmentSD(part)) {
            const int count = box->CountDataNum();
            for (int i = 0; i < count; ++i) {
                // One int packs a piece's id, level and option; the three static functions below
                // take it apart.
                const int value = box->GetDataValue(i);
                engine::Json piece = engine::Json::Object();
                piece["id"] = EquipmentSaveData::DataValue2Id(value);
                piece["level"] = EquipmentSaveData::DataValue2Level(value);
                piece["option"] = EquipmentSaveData::DataValue2Opt(value);
                pieces.Push(std::move(piece));
            }
        }
        boxes[std::to_string(part)] = pieces;
        worn[std::to_string(part)] = player.GetIndexAtCurrentEquipSet(part);
    }
    save["equipment"] = boxes;
    save["wornSet"] = worn;
    save["coins"] = material.GetCoinNum();
    engine::Json materials = engine::Json::Object();
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        // The test is on having been obtained, not on the count: a material used up is still
        // listed, with what GetHasNum returns for it. The keys are the numeric ids as text.
        if (material.IsGetOnce(id)) materials[std::to_string(id)] = material.GetHasNum(id);
    }
    save["materials"] = materials;
    save["mTotalPlayTime"] = system.mTotalPlayTime;
    save["mTotalQuestNum"] = system.mTotalQuestNum;
    save["mTotalKillNum"] = system.mTotalKillNum;
    save["mPlayerName"] = system.mPlayerName;
    save["mBgmVolume"] = system.mBgmVolume;
    save["mSeVolume"] = system.mSeVolume;
    // The sling's settings from the options.
    save["mPullReverseFlg"] = system.mPullReverseFlg;
    save["mPullLength"] = system.mPullLength;
    engine::Json extensions = engine::Json::Array();
    ExtensionSaveData& ext = g.GetExtensionSD();
    // The loop below reads mLevelArray directly, so this check has to run before it for its result
    // to show in the snapshot.
    ext.CheckLevelArray();
    for (int level : ext.mLevelArray) extensions.Push(level);
    save["extensions"] = extensions;
    root["save"] = save;
}
