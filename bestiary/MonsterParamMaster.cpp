// SPDX-License-Identifier: MIT
#include "bestiary/MonsterParamMaster.h"

// The rows, in collection-book order. Columns: size/picture/weakness/HP/attack,
// drops, move/jump/gravity/interval, body box, behaviour and options.
MonsterParamMaster::Map MonsterParamMaster::BuildParamMap() {
    Map map;
    // The capacity matches the rows below: 66 monsters plus the ZERO row make 67. Keep the number
    // in step when a row is added or removed. GetVisibleMonsterNum does not use it; it takes the
    // map's own count and subtracts the one hidden row.
    map.Reserve(67);
    // This row must stay in the table. GetParam dereferences the result of looking up ZERO without
    // a null check, SearchParam ends here when no name matches, and a default-constructed
    // MonsterStatusData is initialised from it. GetHiddenMonsterNum returns a fixed 1 that stands
    // for this row, so a second hidden row would need that number changed too.
    map.Add(MonsterId::ZERO, MonsterParamData(MonsterId::ZERO, "", "", 1100000000, 1000000000, 1105050100, 1000000000, 1000000000));
    // Several columns share one decimal number, so an edit must leave the other digits in their
    // places. The leading 1 keeps the width at ten digits: without it, a value such as 004082006
    // would be read as an octal literal and rejected for its 8. Any ten-digit value that begins
    // with 1 also fits a signed 32-bit integer, whose limit is 2147483647.
    map.Add(MonsterId::SLIME, MonsterParamData(MonsterId::SLIME, "Slime", "スライム", 1100173010, 1004082006, 1022550030, 1500207050, 1014000000));
    // HP and attack are the values at level 1, and InitMonsterStatusData scales them. With HP 30
    // and attack 10, level 2 gives a factor of 2 * 0.2 + 0.8 = 1.2, so HP 36 and attack 12; a boss
    // at that level has HP 180 but still attack 12. A change to a row therefore reaches each level
    // and the boss form as well.
    map.Add(MonsterId::FLUFFY, MonsterParamData(MonsterId::FLUFFY, "Fluffy", "ワタポン", 1102261510, 1081022020, 1008050025, 1500308080, 1040000000));
    // Move, jump and gravity are used as ratios, not final speeds: InitMonsterStatusData
    // multiplies move and jump by 2 and gravity by 5, while the interval is taken over unchanged.
    // A move ratio of 1.0 thus becomes a speed of 2.0.
    map.Add(MonsterId::STUMPY, MonsterParamData(MonsterId::STUMPY, "Stumpy", "カブ", 1202112816, 1023013079, 1016090030, 1490209090, 1021000500));
    map.Add(MonsterId::SPIDER, MonsterParamData(MonsterId::SPIDER, "Spider", "スパイダー", 1101232016, 1020051004, 1105090018, 1500210060, 1011150000));
    map.Add(MonsterId::BAT, MonsterParamData(MonsterId::BAT, "Bat", "バット", 1101672212, 1042018081, 1085550020, 1500306070, 1030101500));
    // Both names are search keys as well as labels. SearchParam compares them exactly, so "Ear
    // slime" finds this row but "Ear Slime" does not, and renaming a monster breaks any caller
    // that still passes the old text.
    map.Add(MonsterId::EARSLIME, MonsterParamData(MonsterId::EARSLIME, "Ear slime", "ミミスライム", 1100492612, 1005083082, 1103050030, 1500207070, 1020000000));
    map.Add(MonsterId::SLIMEKING, MonsterParamData(MonsterId::SLIMEKING, "Slime king", "スライムキング", 1200974515, 1006040007, 1359555050, 1490211100, 1020000000));
    map.Add(MonsterId::GOBLIN, MonsterParamData(MonsterId::GOBLIN, "Goblin", "ゴブリン", 1201312618, 1004066027, 1062550020, 1500206100, 1013300645));
    map.Add(MonsterId::GOBLINMAGE, MonsterParamData(MonsterId::GOBLINMAGE, "Goblin mage", "ゴブリンメイジ", 1201782220, 1022074089, 1022550030, 1500208080, 1013200100));
    map.Add(MonsterId::FLAME, MonsterParamData(MonsterId::FLAME, "Flame", "フレイム", 1101921818, 1067023019, 1088050020, 1500206070, 1030352000));
    map.Add(MonsterId::RABBY, MonsterParamData(MonsterId::RABBY, "Rabby", "ラヴィ", 1100852818, 1030010023, 1255550040, 1500208070, 1020000000));
    map.Add(MonsterId::BALLOONBUG, MonsterParamData(MonsterId::BALLOONBUG, "Balloon bug", "バルーンバグ", 1203861917, 1004014043, 1055050020, 1490308120, 1042104550));
    map.Add(MonsterId::KILLERBEE, MonsterParamData(MonsterId::KILLERBEE, "Killer bee", "キラービー", 1200532023, 1012043031, 1056050020, 1490307090, 1043013050));
    map.Add(MonsterId::BUTTERFLY, MonsterParamData(MonsterId::BUTTERFLY, "Butterfly", "アゲハ", 1203192117, 1070061075, 1098045025, 1500208080, 1043305000));
    map.Add(MonsterId::KINGMUSH, MonsterParamData(MonsterId::KINGMUSH, "King mush", "キングマッシュ", 1301214816, 1014009084, 1207060035, 1490213170, 1020000000));
    map.Add(MonsterId::GHOST, MonsterParamData(MonsterId::GHOST, "Ghost", "ゴースト", 1103882014, 1081020019, 1085550020, 1500207080, 1030101000));
    map.Add(MonsterId::ZOMBIE, MonsterParamData(MonsterId::ZOMBIE, "Zombie", "ゾンビ", 1202814014, 1022016010, 1030050034, 1490208110, 1012010000));
    map.Add(MonsterId::SKELETON, MonsterParamData(MonsterId::SKELETON, "Skeleton", "スケルトン", 1102853016, 1016032004, 1124855035, 1500206100, 1020010500));
    // The last number is a plain 0 here and for the Lizardman, instead of ten digits. Elsewhere,
    // take care when changing the behaviour: InitMonsterStatusData derives the flying flag from
    // the action type, so a new type can also change whether the monster counts as flying.
    map.Add(MonsterId::SKULLKNIGHT, MonsterParamData(MonsterId::SKULLKNIGHT, "Skull knight", "スカルナイト", 1300183224, 1017032062, 1125550030, 1500208110, 0));
    map.Add(MonsterId::RAT, MonsterParamData(MonsterId::RAT, "Rat", "ラット", 1104731917, 1004079082, 1282550010, 1490209050, 1014000000));
    map.Add(MonsterId::ELECEYE, MonsterParamData(MonsterId::ELECEYE, "Elec eye", "エレキアイ", 1102551816, 1046008059, 1128050060, 1490207070, 1057453007));
    map.Add(MonsterId::TALLSLIME, MonsterParamData(MonsterId::TALLSLIME, "Tall slime", "トールスライム", 1202544216, 1040074007, 1026050030, 1500206140, 1016300000));
    map.Add(MonsterId::BALLOONBOY, MonsterParamData(MonsterId::BALLOONBOY, "Balloon boy", "バルーンボーイ", 1204591919, 1020005081, 1085050030, 1500707080, 1062011050));
    map.Add(MonsterId::LIZARDMAN, MonsterParamData(MonsterId::LIZARDMAN, "Lizardman", "リザードマン", 1300773422, 1077045049, 1146050030, 1490211120, 0));
    map.Add(MonsterId::SHELLMET, MonsterParamData(MonsterId::SHELLMET, "Shellmet", "シェルメット", 1105053117, 1073053064, 1053350020, 1500208080, 1085253028));
    map.Add(MonsterId::BLUEGILL, MonsterParamData(MonsterId::BLUEGILL, "Bluegill", "ブルーギル", 1206372412, 1011020082, 1155550016, 1500412040, 1095044030));
    map.Add(MonsterId::JELLYFISH, MonsterParamData(MonsterId::JELLYFISH, "Jellyfish", "ラゲラゲ", 1205572718, 1086009006, 1102740020, 1500409080, 1060020250));
    map.Add(MonsterId::TENTACLES, MonsterParamData(MonsterId::TENTACLES, "Tentacles", "テンタクルス", 1304873218, 1090086057, 1205040020, 1500408140, 1060020250));
    map.Add(MonsterId::CACTUS, MonsterParamData(MonsterId::CACTUS, "Cactus", "サボティ", 1200113422, 1031080041, 1028050030, 1490207110, 1021000500));
    map.Add(MonsterId::TORNADO, MonsterParamData(MonsterId::TORNADO, "Tornado", "トルネ", 1205252313, 1013079060, 1355050020, 1500308110, 1062060550));
    map.Add(MonsterId::CACTUSKING, MonsterParamData(MonsterId::CACTUSKING, "Cactus king", "サボキング", 1302814420, 1041031084, 1407060030, 1500314140, 1070021070));
    map.Add(MonsterId::COLDEYE, MonsterParamData(MonsterId::COLDEYE, "Cold eye", "コールドアイ", 1103511816, 1093024085, 1088050060, 1500209070, 1054451807));
    map.Add(MonsterId::GOLEM, MonsterParamData(MonsterId::GOLEM, "Golem", "ゴーレム", 1302043025, 1025029058, 1204070030, 1490209130, 1071011550));
    map.Add(MonsterId::HARPY, MonsterParamData(MonsterId::HARPY, "Harpy", "ハーピィ", 1204832616, 1018088022, 1206050020, 1500207090, 1060020550));
    map.Add(MonsterId::HEATEYE, MonsterParamData(MonsterId::HEATEYE, "Heat eye", "ヒートアイ", 1103221816, 1046067056, 1068050060, 1500209070, 1054400806));
    map.Add(MonsterId::PHOENIX, MonsterParamData(MonsterId::PHOENIX, "Phoenix", "フェニックス", 1104123012, 1018089056, 1107050020, 1490309090, 1042455550));
    map.Add(MonsterId::BEHEMOTH, MonsterParamData(MonsterId::BEHEMOTH, "Behemoth", "ベヒーモス", 1303623025, 1092030095, 1506060030, 1510312130, 1072050850));
    map.Add(MonsterId::COPTER, MonsterParamData(MonsterId::COPTER, "Copter", "コプター", 1104422618, 1087039024, 1305050020, 1500207090, 1062040250));
    map.Add(MonsterId::EYECATCHER, MonsterParamData(MonsterId::EYECATCHER, "Eye catcher", "アイキャッチャー", 1203422820, 1038039029, 1066050020, 1500311080, 1048555550));
    // The third and fourth numbers equal those of the Phoenix, but nothing ties the two rows
    // together; tuning one leaves the other as it is.
    map.Add(MonsterId::GASCLOUD, MonsterParamData(MonsterId::GASCLOUD, "Gas cloud", "ガスクラウド", 1204162224, 1067008056, 1107050020, 1490309090, 1042052550));
    map.Add(MonsterId::VOLGANUS, MonsterParamData(MonsterId::VOLGANUS, "Volganus", "ヴォルガヌス", 1304453826, 1017095027, 1073050040, 1510212110, 1088408040));
    map.Add(MonsterId::AHRIMAN, MonsterParamData(MonsterId::AHRIMAN, "Ahriman", "アーリマン", 1301683624, 1069050062, 1307050020, 1510410100, 1062050550));
    map.Add(MonsterId::SAHUAGIN, MonsterParamData(MonsterId::SAHUAGIN, "Sahuagin", "サハギン", 1205973422, 1091073078, 1080650020, 1500211120, 1082207020));
    map.Add(MonsterId::HUNGRYSHARK, MonsterParamData(MonsterId::HUNGRYSHARK, "Hungry shark", "ハングリーシャーク", 1206633024, 1091042010, 1255550017, 1500312090, 1030141200));
    map.Add(MonsterId::BRONZEKNIGHT, MonsterParamData(MonsterId::BRONZEKNIGHT, "Bronze knight", "ブロンズナイト", 1210633218, 1022025027, 1070650020, 1490208120, 1082185010));
    map.Add(MonsterId::ACORNY, MonsterParamData(MonsterId::ACORNY, "Acorny", "ドングリン", 1105412610, 1052083065, 1082450026, 1500207080, 1020000000));
    map.Add(MonsterId::LEAFY, MonsterParamData(MonsterId::LEAFY, "Leafy", "リーフィ", 1207363410, 1013065084, 1103450045, 1500208090, 1020000000));
    map.Add(MonsterId::MANDRAGORA, MonsterParamData(MonsterId::MANDRAGORA, "Mandragora", "マンドラゴラ", 1209462426, 1094070044, 1205050030, 1500210100, 1020030400));
    map.Add(MonsterId::POISONSLIME, MonsterParamData(MonsterId::POISONSLIME, "Poison slime", "ポイズンスライム", 1210243026, 1006080009, 1042550026, 1490213060, 1016200342));
    map.Add(MonsterId::CHICKEN, MonsterParamData(MonsterId::CHICKEN, "Chicken", "コケッカー", 1208793115, 1055088092, 1203550010, 1500206110, 1030022000));
    map.Add(MonsterId::SANDWORM, MonsterParamData(MonsterId::SANDWORM, "Sand worm", "サンドウォーム", 1306164224, 1049095058, 1123550024, 1500216200, 1102000003));
    map.Add(MonsterId::VOLTER, MonsterParamData(MonsterId::VOLTER, "Volter", "ヒライシン", 1209051823, 1005087059, 1182550040, 1500207090, 1020020700));
    map.Add(MonsterId::DROPEYE, MonsterParamData(MonsterId::DROPEYE, "Drop eye", "ドロップアイ", 1206942017, 1086046057, 1205050030, 1490209100, 1020020600));
    map.Add(MonsterId::PLAGUE, MonsterParamData(MonsterId::PLAGUE, "Plague", "プレイグ", 1307393222, 1089061071, 1307050020, 1510414110, 1062050550));
    map.Add(MonsterId::OCTOPOT, MonsterParamData(MonsterId::OCTOPOT, "Octopot", "タコハチ", 1209843016, 1011053090, 1102050034, 1500208140, 1020030400));
    map.Add(MonsterId::BATTLECRAB, MonsterParamData(MonsterId::BATTLECRAB, "Battle crab", "バトルクラブ", 1306533822, 1077064026, 1142350016, 1500214110, 1083204045));
    map.Add(MonsterId::ICEDRAKE, MonsterParamData(MonsterId::ICEDRAKE, "Ice drake", "アイスドレイク", 1211413014, 1093045049, 1256050050, 1500210120, 1020000000));
    map.Add(MonsterId::YETI, MonsterParamData(MonsterId::YETI, "Yeti", "イエティ", 1306994521, 1093030085, 1459080035, 1500417200, 1020000000));
    map.Add(MonsterId::IRONKNIGHT, MonsterParamData(MonsterId::IRONKNIGHT, "Iron knight", "アイアンナイト", 1211074219, 1022078026, 1042550028, 1490213060, 1012240450));
    map.Add(MonsterId::CYCLOPS, MonsterParamData(MonsterId::CYCLOPS, "Cyclops", "サイクロプス", 1212143222, 1022050059, 1153055035, 1500212120, 1022000003));
    map.Add(MonsterId::BEELZEBUB, MonsterParamData(MonsterId::BEELZEBUB, "Beelzebub", "ベルゼバブ", 1211882618, 1066012060, 1355050014, 1500310100, 1062030250));
    map.Add(MonsterId::SASABY, MonsterParamData(MonsterId::SASABY, "Sasaby", "ササビー", 1208492414, 1052042075, 1305550022, 1500510100, 1030251600));
    map.Add(MonsterId::MANEATER, MonsterParamData(MonsterId::MANEATER, "Man eater", "マンイーター", 1305713416, 1051031094, 1053050030, 1510213110, 1105000004));
    map.Add(MonsterId::OSTRICH, MonsterParamData(MonsterId::OSTRICH, "Ostrich", "オストリーガー", 1305344119, 1055038069, 1405050018, 1500212150, 1102101600));
    map.Add(MonsterId::ROOTEYE, MonsterParamData(MonsterId::ROOTEYE, "Root eye", "ルートアイ", 1207792018, 1094044058, 1125650034, 1490207100, 1020030600));
    map.Add(MonsterId::EVILEYE, MonsterParamData(MonsterId::EVILEYE, "Evil eye", "イビルアイ", 1208181620, 1018050062, 1065550018, 1500209080, 1036201535));
    // The table is handed over by value. Pointers to rows should be taken from the map that
    // GetParamMap keeps, not from this local one, which ends with the call.
    return map;
}

// Gives the one shared table, which the look-ups below and the monster count in the header all go
// through. It is const, so callers can read rows but not tune them at run time.
const MonsterParamMaster::Map& MonsterParamMaster::GetParamMap() {
    // Built on the first call and kept from then on. Initialisation of a local static runs once
    // even if several threads arrive together, and it also lets static initialisers in other
    // source files use the catalog without depending on their order.
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

// Takes a plain int, so a number that matches no monster can be passed in; it yields the ZERO row,
// not an error. The result refers into the shared table, which is why MonsterStatusData can keep
// its address in mParam instead of copying the row.
const MonsterParamData& MonsterParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const MonsterParamData* row = map.Find(id);
    // The second look-up runs only after a miss and relies on BuildParamMap having added ZERO. A
    // caller that must tell a miss from a hit has to check for the ZERO row itself.
    return row ? *row : *map.Find(MonsterId::ZERO);
}

// Walks the rows one by one, so a miss costs a comparison with both names of all 67 rows. Look-ups
// by identifier belong in GetParam.
const MonsterParamData& MonsterParamMaster::SearchParam(const std::string& name) {
    // The entry is bound by reference on purpose: with a copy, the row returned from inside the
    // loop would be gone once the function ends.
    for (const auto& entry : GetParamMap()) {
        // Comparison is byte by byte, with no folding of case, spaces or character width. A
        // Japanese name must arrive in the same encoding as the literals in the table. If two rows
        // shared a name, the one met first would win.
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(MonsterId::ZERO);
}
