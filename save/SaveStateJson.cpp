#include "save/SaveStateJson.h"

#include "frame/ids/ExtensionId.h"
#include "frame/ids/MaterialId.h"
#include "save/Global.h"

#include <string>

void AppendSaveStateJson(engine::Json& root) {
    Global& g = Global::Instance();
    PlayerSaveData& player = g.GetPlayerSD();
    MaterialSaveData& material = g.GetMaterialSD();
    SystemSaveData& system = g.GetSystemSD();

    engine::Json save = engine::Json::Object();
    save["mEquipSetIndex"] = player.mEquipSetIndex;
    save["mMaxEquipSetNum"] = player.mMaxEquipSetNum;
    save["coins"] = material.GetCoinNum();
    engine::Json materials = engine::Json::Object();
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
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
    ext.CheckLevelArray();
    for (int level : ext.mLevelArray) extensions.Push(level);
    save["extensions"] = extensions;
    root["save"] = save;
}
