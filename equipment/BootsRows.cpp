// SPDX-License-Identifier: MIT
#include "equipment/BootsParamMaster.h"

// Columns: id/picture/frame, HP/friction/weight, skills, from/price, recipe materials
// and amounts.
BootsParamMaster::Map BootsParamMaster::BuildParamMap() {
    // The numbers are packed as in the armor table, behind a leading 1 that keeps the zeros in
    // place. The stats number differs: it holds three values, HP, friction and weight, where the
    // armor's holds two, so a stats number copied from an armor row would be read wrongly.
    Map map;
    // 42 is the number of Add calls below and grows with each new row. The ids in the rows cover 0
    // to 41 once each, though not in row order: the last row has id 38, and the next free id is
    // 42.
    map.Reserve(42);
    // Stays first, with BAREFOOT second, to match the two leading rows the catalog is declared
    // with. Only the stats number holds anything here; id, skills, from, price and recipe are all
    // zero.
    map.Add(BootsId::ZERO, EquipmentParamData(EquipPartId::BOOTS, 1000000000, "-", "ー", 1000060150, 1000000000, 1000000000, 1000000000, 1000000000));
    // From is 1, the row's own id, at price 0, so the bare entry does not pass for a row made from
    // nothing, which has from 0.
    map.Add(BootsId::BAREFOOT, EquipmentParamData(EquipPartId::BOOTS, 1001002001, "Barefoot", "はだし", 1001048060, 1000000000, 1001000000, 1000000000, 1000000000));
    // This row and the four after it are made from nothing: from is 0 and the price stands alone,
    // 30 here. The recipe takes one of material 22 and one of material 81; the third slot is 000
    // in both numbers.
    map.Add(BootsId::CLOTHSHOES, EquipmentParamData(EquipPartId::BOOTS, 1002003001, "Cloth shoes", "布のくつ", 1002047075, 1094012022, 1000000030, 1022081000, 1001001000));
    // Picture 5 and frame 4; both go up by two with each row from here, to 81 and 80 in the last
    // one, following the list and not the id.
    map.Add(BootsId::SPORTSSHOES, EquipmentParamData(EquipPartId::BOOTS, 1012005004, "Sports shoes", "運動靴", 1002344055, 1074062012, 1000000040, 1082022000, 1001001000));
    map.Add(BootsId::WOODSHOES, EquipmentParamData(EquipPartId::BOOTS, 1004007006, "Wood shoes", "木のくつ", 1002750070, 1014232052, 1000000030, 1023000000, 1002000000));
    // The third skill group is 000, the only such row below BAREFOOT.
    map.Add(BootsId::STONECLOGS, EquipmentParamData(EquipPartId::BOOTS, 1010009008, "Stone clogs", "イシゲタ", 1003354135, 1015242000, 1000000035, 1004020000, 1002001000));
    map.Add(BootsId::BRONZEBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1003011010, "Bronze boots", "ブロンズブーツ", 1002952140, 1014022102, 1000000040, 1027022000, 1001001000));
    // The first row with another piece as its from: 1002000060 is id 2, CLOTHSHOES, at price 60.
    // In this table the row a from names stands above the one that names it.
    map.Add(BootsId::TIGHTS, EquipmentParamData(EquipPartId::BOOTS, 1005013012, "Tights", "タイツ", 1004342075, 1075063013, 1002000060, 1020081000, 1002002000));
    map.Add(BootsId::NINJASHOES, EquipmentParamData(EquipPartId::BOOTS, 1009015014, "Ninja shoes", "忍者シューズ", 1004540060, 1115083063, 1002000055, 1022020042, 1002001001));
    map.Add(BootsId::SPIKESHOES, EquipmentParamData(EquipPartId::BOOTS, 1007017016, "Spike shoes", "スパイクシューズ", 1004550095, 1025073013, 1012000060, 1017082000, 1001002000));
    map.Add(BootsId::HUNTINGBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1026019018, "Hunting boots", "ハンティングブーツ", 1004747100, 1155093013, 1012000060, 1030022000, 1001001000));
    map.Add(BootsId::DANCINGSHOES, EquipmentParamData(EquipPartId::BOOTS, 1036021020, "Dancing shoes", "ダンシングシューズ", 1004540075, 1085223073, 1012000060, 1075022000, 1001002000));
    map.Add(BootsId::PRETTYSHOES, EquipmentParamData(EquipPartId::BOOTS, 1016023022, "Pretty shoes", "プリティシューズ", 1004146060, 1055073013, 1004000055, 1075023000, 1001002000));
    map.Add(BootsId::PARTYSHOES, EquipmentParamData(EquipPartId::BOOTS, 1008025024, "Party shoes", "パーティシューズ", 1004747095, 1185013073, 1004000060, 1079083023, 1002001001));
    map.Add(BootsId::LEATHERBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1031027026, "Leather boots", "レザーブーツ", 1004948100, 1015023063, 1004000060, 1030020000, 1001002000));
    map.Add(BootsId::BONESHOES, EquipmentParamData(EquipPartId::BOOTS, 1015029028, "Bone shoes", "ホネシューズ", 1004552105, 1025043013, 1010000060, 1016004000, 1001001000));
    map.Add(BootsId::STRAWSANDALS, EquipmentParamData(EquipPartId::BOOTS, 1027031030, "Straw sandals", "わらじ", 1004344060, 1175053073, 1010000055, 1013020000, 1001002000));
    map.Add(BootsId::RAINBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1034033032, "Rain boots", "長靴", 1004955095, 1015063053, 1010000060, 1082005000, 1002001000));
    // Costs 110 while SLIMEBOOTS and SAMURAIBOOTS, also from id 3, BRONZEBOOTS, cost 60 and 55:
    // the price is the row's own and does not follow from the piece before.
    map.Add(BootsId::DRAGONBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1006035034, "Dragon boots", "ドラゴンブーツ", 1007550180, 1016024074, 1003000110, 1045027000, 1001001000));
    map.Add(BootsId::SLIMEBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1013037036, "Slime boots", "スライムブーツ", 1004738105, 1065073013, 1003000060, 1040006000, 1001001000));
    map.Add(BootsId::SAMURAIBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1017039038, "Samurai boots", "甲冑靴", 1005652150, 1015103023, 1003000055, 1026027020, 1001001002));
    // The last step of each line begins here: no row names this one or a later one as its from.
    // CLOTHSHOES at 30, TIGHTS at 60 and this row at 110 add up to 200 in listed prices.
    map.Add(BootsId::TABI, EquipmentParamData(EquipPartId::BOOTS, 1028041040, "Tabi", "足袋", 1005940085, 1046074064, 1005000110, 1022080000, 1003001000));
    map.Add(BootsId::RIDERBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1023043042, "Rider boots", "ライダーブーツ", 1006748120, 1016064024, 1009000110, 1082039000, 1003001000));
    map.Add(BootsId::SWIMFIN, EquipmentParamData(EquipPartId::BOOTS, 1022045044, "Swimfin", "足ヒレ", 1006335095, 1066074054, 1007000110, 1091082000, 1001002000));
    map.Add(BootsId::CACTUSBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1041047046, "Cactus boots", "サボテンブーツ", 1006552110, 1246014024, 1007000110, 1041031000, 1001001000));
    map.Add(BootsId::CATSLIPPERS, EquipmentParamData(EquipPartId::BOOTS, 1020049048, "Cat Slippers", "猫のスリッパ", 1006138085, 1076084044, 1026000110, 1030081092, 1002002001));
    map.Add(BootsId::HOOFBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1035051050, "Hoof boots", "獅子のひづめ", 1007956180, 1026234014, 1026000110, 1092095000, 1001001000));
    map.Add(BootsId::SILENTSHOES, EquipmentParamData(EquipPartId::BOOTS, 1032053052, "Silent shoes", "サイレントシューズ", 1005936095, 1046084064, 1036000110, 1081088000, 1003001000));
    map.Add(BootsId::ROLLERSKATES, EquipmentParamData(EquipPartId::BOOTS, 1040055054, "Roller skates", "ローラースケート", 1006730110, 1067074023, 1036000110, 1029005039, 1001003001));
    map.Add(BootsId::HIGHHEELS, EquipmentParamData(EquipPartId::BOOTS, 1014057056, "High heels", "ハイヒール", 1006346085, 1046074034, 1016000110, 1024075000, 1001001000));
    // Shares from id 16, PRETTYSHOES, with HIGHHEELS but costs 160 instead of 110. The amounts go
    // by slot: one of material 89, one of 71 and two of 22.
    map.Add(BootsId::MAGICBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1029059058, "Magic boots", "マジックブーツ", 1008142110, 1037145225, 1016000160, 1089071022, 1001001002));
    map.Add(BootsId::ROBOTBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1018061060, "Robot boots", "ロボットブーツ", 1007754185, 1017244024, 1008000110, 1029087078, 1002001002));
    map.Add(BootsId::VIKINGBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1030063062, "Viking boots", "バイキングブーツ", 1007952170, 1017024234, 1031000110, 1030026095, 1002001001));
    map.Add(BootsId::DWARFBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1021065064, "Dwarf boots", "ドワーフブーツ", 1007555175, 1017134234, 1015000110, 1026029030, 1001001001));
    map.Add(BootsId::CHICKBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1037067066, "Chick boots", "ヒヨコブーツ", 1008342110, 1087075225, 1015000160, 1055088000, 1003001000));
    map.Add(BootsId::BEASTBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1024069068, "Beast boots", "ビーストブーツ", 1006948125, 1026074014, 1027000110, 1092030000, 1001002000));
    map.Add(BootsId::CAMOBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1033071070, "Camo boots", "迷彩靴", 1009046130, 1047155095, 1034000160, 1013094080, 1002001001));
    map.Add(BootsId::DEVILBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1019073072, "Devil boots", "デビルブーツ", 1009246135, 1027045085, 1006000160, 1050062035, 1001001001));
    // Ends the line BRONZEBOOTS (40), DRAGONBOOTS (110) and this row (160), 310 in listed prices.
    // DEVILBOOTS is the other way on from id 6.
    map.Add(BootsId::KAISERBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1039075074, "Kaiser boots", "カイザーブーツ", 1010752200, 1018025105, 1006000160, 1045033026, 1002001001));
    map.Add(BootsId::HOLYBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1025077076, "Holy boots", "ホーリーブーツ", 1009044145, 1057035015, 1013000160, 1061071040, 1001001001));
    map.Add(BootsId::IRONBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1011079078, "Iron boots", "アイアンブーツ", 1007756170, 1017244233, 1017000110, 1026078000, 1002001000));
    // Comes from id 17, SAMURAIBOOTS, like IRONBOOTS above. A change of that id has to reach both
    // rows, since a from is a plain number that nothing in this table checks.
    map.Add(BootsId::GOLDBOOTS, EquipmentParamData(EquipPartId::BOOTS, 1038081080, "Gold boots", "ゴールドブーツ", 1010752195, 1018185025, 1017000160, 1028045026, 1001001001));
    return map;
}
