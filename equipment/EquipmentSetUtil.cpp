// SPDX-License-Identifier: MIT
#include "equipment/EquipmentSetUtil.h"

#include "equipment/EquipmentStatusData.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/HeroStatusData.h"
#include "ids/MaterialId.h"
#include "save/Global.h"

#include <memory>

namespace {
// Creates the shared hero status on first use and keeps it in the share data, so choosing, wearing
// and selling all update one object.
HeroStatusData& SharedStatus(Global& g) {
    auto& p = g.GetShareData().mHeroStatusData;
    if (!p) p = std::make_shared<HeroStatusData>();
    return *p;
}

// Replaces the first occurrence of each placeholder and skips one the text lacks: "Lv{1}" with b =
// "3" becomes "Lv3".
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
    // Runs even when the set was already in use, so the call also rebuilds the status from the
    // saved set.
    SharedStatus(g).InitHeroStatusData(set, g);
}

void EquipmentSetUtil::EquipPiece(EquipPartId::ID part, int position) {
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    // The sign test precedes the lookup so that no negative position reaches the box; a value of 0
    // or less counts as an empty place.
    if (!box || position < 0 || box->GetDataValue(position) <= 0) return;
    PlayerSaveData& player = g.GetPlayerSD();
    player.SetEquipSetIndexes(player.mEquipSetIndex, part, position);
    g.GetShareData().SetSaveReserveFlg(SaveFileId::PLAYER, true);
    HeroStatusData& status = SharedStatus(g);
    status.ChangeEquipment(part, box->GetDataValue(position));
    status.RefreshHeroStatusData();
}

EquipmentSetUtil::SaleOutcome EquipmentSetUtil::CheckSale(EquipPartId::ID part, int position, int shownValue) {
    EquipmentSaveData* box = Global::Instance().GetEquipmentSD(part);
    if (!box) return SaleOutcome::NoSuchPiece;
    const int value = position >= 0 ? box->GetDataValue(position) : 0;
    // Tested before the empty case: when the shown piece is gone and its place is empty, the
    // answer is Changed, not NoSuchPiece.
    if (shownValue != 0 && value != shownValue) return SaleOutcome::Changed;
    if (value <= 0) return SaleOutcome::NoSuchPiece;
    // Both tests are needed: place 0 is kept whatever it holds, and a bare piece (identifier 1 or
    // less) is kept wherever it lies.
    if (position < 1 || EquipmentSaveData::DataValue2Id(value) <= 1) return SaleOutcome::BarePiece;
    const int first = box->GetDataValue(0);
    if (first <= 0 || EquipmentSaveData::DataValue2Id(first) > 1) return SaleOutcome::NoBareFallback;
    return SaleOutcome::Sold;
}

int EquipmentSetUtil::SellEquipment(EquipPartId::ID part, int position) {
    const Sale sale = SellPiece(part, position);
    // -1 keeps a refusal apart from a sale that pays 0 coins, as a price of 1 at level 1 does
    // after halving.
    return sale.outcome == SaleOutcome::Sold ? sale.coins : -1;
}

EquipmentSetUtil::Sale EquipmentSetUtil::SellPiece(EquipPartId::ID part, int position, int shownValue) {
    Sale sale;
    sale.outcome = CheckSale(part, position, shownValue);
    if (sale.outcome != SaleOutcome::Sold) return sale;
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    EquipmentStatusData sold;
    sold.InitEquipmentStatusData(part, box->GetDataValue(position));
    // The price must be worked out before the deletion, after which this position no longer holds
    // the sold piece.
    int price = GameCalcUtil::CalcEquipmentSellPrice(sold);

    box->DeleteDataValue(position);
    PlayerSaveData& player = g.GetPlayerSD();
    // Sets store positions, so they must follow the shift in the box. After selling place 3, a set
    // on 3 goes to 0, one on 5 to 4, and one on 2 stays.
    for (int set = 0; set < player.mMaxEquipSetNum; ++set) {
        int index = player.GetIndexAtEquipSet(set, part);
        if (index == position)
            player.SetEquipSetIndexes(set, part, 0);
        else if (index > position)
            player.SetEquipSetIndexes(set, part, index - 1);
    }
    HeroStatusData& status = SharedStatus(g);
    // Reads the box through the corrected index, so it has to follow both the deletion and the
    // loop; if the worn piece was sold, the status now takes the bare one.
    status.ChangeEquipment(part, box->GetDataValue(player.GetIndexAtCurrentEquipSet(part)));
    status.RefreshHeroStatusData();

    g.GetMaterialSD().AddHasNum(MaterialId::COIN, price);
    ShareData& share = g.GetShareData();
    share.SetSaveReserveFlg(SaveFileId::PLAYER, true);
    share.SetSaveReserveFlg(SaveFileId::EQUIPMENT, true);
    // The reservation names only the equipment file; this flag adds which part was edited.
    share.SetEquipmentEditFlg(part, true);
    share.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    sale.coins = price;
    return sale;
}

std::string EquipmentSetUtil::CreateSellConfirmStr(EquipPartId::ID part, int position, bool eng) {
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return "";
    EquipmentStatusData piece;
    piece.InitEquipmentStatusData(part, box->GetDataValue(position));
    const char* fmt = eng ? "Sell '{0}Lv{1}' for {2}G?" : "「{0}Lv{1}」を{2}Gで売却しますか？";
    // Uses the same price calculation as SellPiece, so the coins quoted are the coins paid while
    // the place holds the same piece.
    return Fill(fmt, piece.GetParam().GetName(eng), std::to_string(piece.GetLevel()),
                std::to_string(GameCalcUtil::CalcEquipmentSellPrice(piece)));
}
