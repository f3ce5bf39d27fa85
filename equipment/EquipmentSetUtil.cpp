// SPDX-License-Identifier: MIT
#include "equipment/EquipmentSetUtil.h"

#include "equipment/EquipmentStatusData.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/HeroStatusData.h"
#include "ids/MaterialId.h"
#include "save/Global.h"

#include <memory>

namespace {
HeroStatusData& SharedStatus(Global& g) {
    auto& p = g.GetShareData().mHeroStatusData;
    if (!p) p = std::make_shared<HeroStatusData>();
    return *p;
}

std::string Fill(std::string text, const std::string& a, const std::string& b, const std::string& c) {
    const std::string args[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        std::string key = "{0}";
        key[1] = static_cast<char>('0' + i);
        auto at = text.find(key);
        if (at != std::string::npos) text.replace(at, key.size(), args[i]);
    }
    return text;
}
} // namespace

void EquipmentSetUtil::ChooseEquipSet(int set) {
    Global& g = Global::Instance();
    PlayerSaveData& player = g.GetPlayerSD();
    if (set < 0 || set >= player.mMaxEquipSetNum) return;
    if (player.mEquipSetIndex != set) {
        player.mEquipSetIndex = set;
        g.GetShareData().SetSaveReserveFlg(SaveFileId::PLAYER, true);
    }
    SharedStatus(g).InitHeroStatusData(set);
}

void EquipmentSetUtil::EquipPiece(EquipPartId::ID part, int position) {
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box || position < 0 || box->GetDataValue(position) <= 0) return;
    PlayerSaveData& player = g.GetPlayerSD();
    player.SetEquipSetIndexes(player.mEquipSetIndex, part, position);
    g.GetShareData().SetSaveReserveFlg(SaveFileId::PLAYER, true);
    HeroStatusData& status = SharedStatus(g);
    status.ChangeEquipment(part, box->GetDataValue(position));
    status.RefreshHeroStatusData();
}

int EquipmentSetUtil::SellEquipment(EquipPartId::ID part, int position) {
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box || position < 1 || box->GetDataValue(position) <= 0) return -1;
    EquipmentStatusData sold;
    sold.InitEquipmentStatusData(part, box->GetDataValue(position));
    int price = GameCalcUtil::CalcEquipmentSellPrice(sold);

    box->DeleteDataValue(position);
    PlayerSaveData& player = g.GetPlayerSD();
    for (int set = 0; set < player.mMaxEquipSetNum; ++set) {
        int index = player.GetIndexAtEquipSet(set, part);
        if (index == position)
            player.SetEquipSetIndexes(set, part, 0);
        else if (index > position)
            player.SetEquipSetIndexes(set, part, index - 1);
    }
    HeroStatusData& status = SharedStatus(g);
    status.ChangeEquipment(part, box->GetDataValue(player.GetIndexAtCurrentEquipSet(part)));
    status.RefreshHeroStatusData();

    g.GetMaterialSD().AddHasNum(MaterialId::COIN, price);
    ShareData& share = g.GetShareData();
    share.SetSaveReserveFlg(SaveFileId::PLAYER, true);
    share.SetSaveReserveFlg(SaveFileId::EQUIPMENT, true);
    share.SetEquipmentEditFlg(part, true);
    share.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    return price;
}

std::string EquipmentSetUtil::CreateSellConfirmStr(EquipPartId::ID part, int position, bool eng) {
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return "";
    EquipmentStatusData piece;
    piece.InitEquipmentStatusData(part, box->GetDataValue(position));
    const char* fmt = eng ? "Sell '{0}Lv{1}' for {2}G?" : "「{0}Lv{1}」を{2}Gで売却しますか？";
    return Fill(fmt, piece.GetParam().GetName(eng), std::to_string(piece.GetLevel()),
                std::to_string(GameCalcUtil::CalcEquipmentSellPrice(piece)));
}
