// SPDX-License-Identifier: MIT
#include "equipment/HelmetParamMaster.h"

// Columns: id/picture/frame, HP/weight, skills, from/price, recipe materials and amounts.
HelmetParamMaster::Map HelmetParamMaster::BuildParamMap() {
    // Each packed number is a 1 followed by three groups of three digits, so a group holds 0 to
    // 999. The leading 1 keeps the zeros at the front of the first group in place, since a C++
    // literal that began with 0 would be read as octal. The largest value of this form,
    // 1999999999, still fits a 32-bit int.
    Map map;
    // Equals the number of rows below, ZERO included; raise it when a row is added.
    map.Reserve(55);
    // A look-up that fails ends at this row, so it has to stay. It has HP 0 but a weight of 50.
    map.Add(HelmetId::ZERO, EquipmentParamData(EquipPartId::HELMET, 1000000000, "-", "ー", 1000000050, 1000000000, 1000000000, 1000000000, 1000000000));
    // New helmets go below this row, because ZERO and FACE have to remain the first two. Its price
    // is 0 and its from group is 1, its own identifier.
    map.Add(HelmetId::FACE, EquipmentParamData(EquipPartId::HELMET, 1001002001, "Face", "すっぴん", 1000020080, 1000000000, 1001000000, 1000000000, 1000000000));
    // 1012004003 is identifier 12, picture 4, outline 3; 1000036070 is HP 36, weight 70;
    // 1000000040 is from nothing, price 40. The recipe numbers are read side by side: materials
    // 22, 81 and 0 with amounts 1, 1 and 0 mean one cloth, one cotton and an unused third place.
    map.Add(HelmetId::TOWEL, EquipmentParamData(EquipPartId::HELMET, 1012004003, "Towel", "タオル", 1000036070, 1054012172, 1000000040, 1022081000, 1001001000));
    // The key given to Add and the first group of the packed number name the same helmet, here 4.
    // Change both or neither, or the row is found under one identifier and carries another.
    map.Add(HelmetId::SQUAREHAT, EquipmentParamData(EquipPartId::HELMET, 1004006005, "Square hat", "とんがり帽子", 1000032075, 1034142012, 1000000040, 1022079000, 1001001000));
    // The price is the base of the sell price, which is price x level / 2: with 30 here, a level 4
    // piece sells for 60.
    map.Add(HelmetId::BRONZEHELM, EquipmentParamData(EquipPartId::HELMET, 1002008007, "Bronze helm", "ブロンズヘルム", 1000042150, 1014022102, 1000000030, 1027004000, 1001001000));
    // The skills number has one group for each of the three slots that the status refresh walks
    // through. The last group is 000 here, an empty slot.
    map.Add(HelmetId::STONEHELM, EquipmentParamData(EquipPartId::HELMET, 1014010009, "Stone helm", "ストーンヘルム", 1000044155, 1015232000, 1000000035, 1004020000, 1002001000));
    map.Add(HelmetId::PONYTAIL, EquipmentParamData(EquipPartId::HELMET, 1006012011, "Ponytail", "ポニーテール", 1000032070, 1074012042, 1000000040, 1020081000, 1001001000));
    map.Add(HelmetId::BEDHAIR, EquipmentParamData(EquipPartId::HELMET, 1009014013, "Bed hair", "寝ぐせ", 1000034075, 1054082012, 1000000040, 1081000000, 1002000000));
    // The last row with a from group of 0; the helmets below all come from another one.
    map.Add(HelmetId::BANDANA, EquipmentParamData(EquipPartId::HELMET, 1013016015, "Bandana", "バンダナ", 1000039090, 1024042112, 1000000030, 1022000000, 1002000000));
    // The from group holds the identifier of another helmet: 12 is TOWEL. From here to the end
    // that helmet stands in a row above, so put a new row below the one it comes from to keep this
    // order.
    map.Add(HelmetId::PRISONCAP, EquipmentParamData(EquipPartId::HELMET, 1008018017, "Prison cap", "囚人帽", 1000060115, 1045023013, 1012000060, 1022020000, 1002002000));
    // Also from 12, so one helmet can lead to several. All three recipe places are filled: one
    // glass (24), two vinyl (82) and two cloth (22).
    map.Add(HelmetId::GASMASK, EquipmentParamData(EquipPartId::HELMET, 1021020019, "Gas mask", "ガスマスク", 1000092140, 1016054174, 1012000110, 1024082022, 1001002002));
    map.Add(HelmetId::STRAWHAT, EquipmentParamData(EquipPartId::HELMET, 1015022021, "Straw hat", "麦わら帽子", 1000058095, 1055013173, 1004000060, 1013020000, 1001001000));
    // Amounts belong to materials by position: one of 89 (magic stone) and two of 81 (cotton).
    // Reordering one number without the other changes the recipe.
    map.Add(HelmetId::HERMITHEAD, EquipmentParamData(EquipPartId::HELMET, 1016024023, "Hermit head", "仙人ヘッド", 1000060110, 1035143053, 1004000055, 1089081000, 1001002000));
    map.Add(HelmetId::COOKHAT, EquipmentParamData(EquipPartId::HELMET, 1050026025, "Cook hat", "コック帽", 1000056085, 1055013183, 1004000060, 1022010000, 1002002000));
    map.Add(HelmetId::SAMURAIHELM, EquipmentParamData(EquipPartId::HELMET, 1026028027, "Samurai helm", "甲冑兜", 1000073180, 1015023103, 1002000060, 1026027020, 1001001002));
    map.Add(HelmetId::SLIMET, EquipmentParamData(EquipPartId::HELMET, 1017030029, "Slimet", "スライメット", 1000060125, 1015063073, 1002000060, 1040006000, 1001001000));
    // Weight counts towards the hero's total, and a total above 400 starts to lower the jump
    // value. This helmet's 190 takes almost half of that allowance.
    map.Add(HelmetId::DRAGONHELM, EquipmentParamData(EquipPartId::HELMET, 1005032031, "Dragon helm", "ドラゴンヘルム", 1000105190, 1016024044, 1014000110, 1045026000, 1001001000));
    map.Add(HelmetId::WILDHEAD, EquipmentParamData(EquipPartId::HELMET, 1018034033, "Wild head", "ワイルドヘッド", 1000064115, 1025233013, 1014000060, 1030042000, 1001001000));
    map.Add(HelmetId::MOLMET, EquipmentParamData(EquipPartId::HELMET, 1047036035, "Molmet", "モグメット", 1000069180, 1015093183, 1014000060, 1027004079, 1001002001));
    map.Add(HelmetId::BUNNYBAND, EquipmentParamData(EquipPartId::HELMET, 1003038037, "Bunny band", "うさ耳バンド", 1000056095, 1075083013, 1006000060, 1030081075, 1001002001));
    // A single material is enough for a recipe: three of 14, mushrooms, with the other two places
    // zero in both numbers.
    map.Add(HelmetId::MUSHHEAD, EquipmentParamData(EquipPartId::HELMET, 1020040039, "Mush head", "キノコヘッド", 1000064110, 1055013173, 1006000055, 1014000000, 1003000000));
    map.Add(HelmetId::TWINTAILED, EquipmentParamData(EquipPartId::HELMET, 1023042041, "Twin tailed", "ツインテール", 1000054085, 1075043013, 1006000060, 1020075000, 1002001000));
    map.Add(HelmetId::PARTYHAT, EquipmentParamData(EquipPartId::HELMET, 1007044043, "Party hat", "パーティハット", 1000056090, 1185013023, 1009000060, 1079083000, 1002001000));
    map.Add(HelmetId::BURNINGHEAD, EquipmentParamData(EquipPartId::HELMET, 1011046045, "Burning head", "バーニングヘッド", 1000064125, 1025033233, 1009000060, 1067030000, 1001001000));
    map.Add(HelmetId::AFRO, EquipmentParamData(EquipPartId::HELMET, 1048048047, "Afro", "アフロ", 1000060110, 1015243233, 1009000055, 1081019000, 1003001000));
    map.Add(HelmetId::FOREHEAD, EquipmentParamData(EquipPartId::HELMET, 1010050049, "Forehead", "額当て", 1000062115, 1025103043, 1013000060, 1027022000, 1001002000));
    map.Add(HelmetId::HUNTINGCAP, EquipmentParamData(EquipPartId::HELMET, 1037052051, "Hunting cap", "ハンティング帽", 1000064120, 1155043093, 1013000060, 1022042000, 1002001000));
    map.Add(HelmetId::SKULLMASK, EquipmentParamData(EquipPartId::HELMET, 1022054053, "Skull mask", "スカルマスク", 1000060125, 1045023013, 1013000060, 1032016000, 1001001000));
    // From 8, PRISONCAP, which itself comes from 12, TOWEL, so the from groups form chains. The
    // price climbs along this one: 40, 60, 110.
    map.Add(HelmetId::PIRATEHAT, EquipmentParamData(EquipPartId::HELMET, 1042056055, "Pirate hat", "海賊帽", 1000092130, 1026184014, 1008000110, 1022073000, 1003001000));
    map.Add(HelmetId::ASSASSINHOOD, EquipmentParamData(EquipPartId::HELMET, 1044058057, "Assassin hood", "アサシンフード", 1000085105, 1046114024, 1008000110, 1022069009, 1003001001));
    map.Add(HelmetId::ROBOTHEAD, EquipmentParamData(EquipPartId::HELMET, 1027060059, "Robot head", "ロボットヘッド", 1000103200, 1016094244, 1021000110, 1039029087, 1001001001));
    map.Add(HelmetId::CACTUSHELM, EquipmentParamData(EquipPartId::HELMET, 1054062061, "Cactus helm", "サボテンヘルム", 1000096145, 1246014024, 1021000110, 1041031000, 1001001000));
    map.Add(HelmetId::BUGCAP, EquipmentParamData(EquipPartId::HELMET, 1019064063, "Bug cap", "バグキャップ", 1000085100, 1186164014, 1015000110, 1043012080, 1001001001));
    map.Add(HelmetId::FENGSHUICAP, EquipmentParamData(EquipPartId::HELMET, 1030066065, "Feng shui cap", "風水帽子", 1000090135, 1036144054, 1016000110, 1057060022, 1001001002));
    // The price does not depend on the parent alone: this row and FENGSHUICAP both come from 16,
    // HERMITHEAD, yet cost 160 and 110.
    map.Add(HelmetId::PRIESTCROWN, EquipmentParamData(EquipPartId::HELMET, 1041068067, "Priest crown", "司祭の冠", 1000127160, 1037055015, 1016000160, 1071028089, 1001001001));
    map.Add(HelmetId::SILKHAT, EquipmentParamData(EquipPartId::HELMET, 1049070069, "Silk hat", "シルクハット", 1000085115, 1186164044, 1050000110, 1022080000, 1003001000));
    map.Add(HelmetId::IRONHELM, EquipmentParamData(EquipPartId::HELMET, 1025072071, "Iron helm", "アイアンヘルム", 1000103190, 1017024243, 1026000110, 1026078000, 1001001000));
    map.Add(HelmetId::GOLDHELM, EquipmentParamData(EquipPartId::HELMET, 1052074073, "Gold helm", "ゴールドヘルム", 1000146215, 1018025184, 1026000160, 1028045026, 1001001001));
    map.Add(HelmetId::SAINTHAT, EquipmentParamData(EquipPartId::HELMET, 1035076075, "Saint hat", "聖者の帽子", 1000094140, 1056014174, 1017000110, 1061081008, 1001003001));
    map.Add(HelmetId::PENGUINHAT, EquipmentParamData(EquipPartId::HELMET, 1051078077, "Penguin hat", "ペンギン頭巾", 1000090145, 1016064074, 1017000110, 1093022091, 1003002001));
    map.Add(HelmetId::DEVILMASK, EquipmentParamData(EquipPartId::HELMET, 1028080079, "Devil mask", "デビルマスク", 1000127150, 1027045035, 1005000160, 1050062035, 1001001001));
    // The highest HP of the table, 148, goes with its highest weight, 215, which only GOLDHELM
    // shares.
    map.Add(HelmetId::KAISERHELM, EquipmentParamData(EquipPartId::HELMET, 1053082081, "Kaiser helm", "カイザーヘルム", 1000148215, 1018025105, 1005000160, 1045033028, 1002001001));
    map.Add(HelmetId::FOXFOOD, EquipmentParamData(EquipPartId::HELMET, 1034084083, "Fox food", "コンコンフード", 1000113130, 1087045015, 1018000160, 1030052065, 1002002001));
    map.Add(HelmetId::EXPLORERHAT, EquipmentParamData(EquipPartId::HELMET, 1046086085, "Explorer hat", "探検帽", 1000092145, 1096184014, 1047000110, 1022013038, 1002002001));
    map.Add(HelmetId::CAMOHAT, EquipmentParamData(EquipPartId::HELMET, 1045088087, "Camo hat", "迷彩帽", 1000129150, 1047155095, 1047000160, 1013094080, 1002001001));
    // From 3 is BUNNYBAND. The group is an identifier and not a position in this table, where
    // BUNNYBAND is the 19th row after ZERO.
    map.Add(HelmetId::SQUIDHAT, EquipmentParamData(EquipPartId::HELMET, 1024090089, "Squid hat", "イカ帽子", 1000090135, 1016164054, 1003000110, 1090022000, 1001002000));
    map.Add(HelmetId::DWARFHELM, EquipmentParamData(EquipPartId::HELMET, 1031092091, "Dwarf helm", "ドワーフヘルム", 1000105200, 1017134234, 1020000110, 1026014029, 1001003001));
    map.Add(HelmetId::SHELLHAIR, EquipmentParamData(EquipPartId::HELMET, 1032094093, "Shell hair", "貝の髪飾り", 1000085115, 1056034074, 1023000110, 1073075000, 1002001000));
    map.Add(HelmetId::BIGRIBBON, EquipmentParamData(EquipPartId::HELMET, 1036096095, "Big ribbon", "大きなリボン", 1000081100, 1086014174, 1007000110, 1075022080, 1001003001));
    map.Add(HelmetId::RIDERHELMET, EquipmentParamData(EquipPartId::HELMET, 1033098097, "Rider helmet", "ライダーメット", 1000105195, 1017064023, 1011000110, 1024078039, 1002002001));
    map.Add(HelmetId::ARABIANHAT, EquipmentParamData(EquipPartId::HELMET, 1040100099, "Arabian hat", "アラビアンハット", 1000085110, 1036224014, 1011000110, 1022089088, 1003001001));
    map.Add(HelmetId::SILVERWIG, EquipmentParamData(EquipPartId::HELMET, 1043102101, "Silver wig", "シルバーウィッグ", 1000090145, 1016244054, 1048000110, 1028081000, 1001003000));
    map.Add(HelmetId::CHONGMAGE, EquipmentParamData(EquipPartId::HELMET, 1038104103, "Chongmage", "チョンマゲ", 1000092130, 1106024044, 1010000110, 1020077000, 1003001000));
    map.Add(HelmetId::CATEAR, EquipmentParamData(EquipPartId::HELMET, 1029106105, "Cat ear", "猫耳フード", 1000117125, 1077085045, 1037000160, 1030075065, 1002001001));
    // Picture numbers rise by two from row to row and the outline is one below its picture, so
    // this 54th row after ZERO has 108 and 107. The numbers are written out in each row, so moving
    // a row does not change its picture.
    map.Add(HelmetId::GHOSTMASK, EquipmentParamData(EquipPartId::HELMET, 1039108107, "Ghost mask", "幽霊メイク", 1000081110, 1046244034, 1022000110, 1019022069, 1002002001));
    return map;
}
