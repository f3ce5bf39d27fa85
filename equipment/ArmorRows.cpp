// SPDX-License-Identifier: MIT
#include "equipment/ArmorParamMaster.h"

// Columns: id/picture/frame, HP/weight, skills, from/price, recipe materials and amounts.
ArmorParamMaster::Map ArmorParamMaster::BuildParamMap() {
    // Each packed number is a leading 1 and nine digits, so the zeros in front of small values
    // keep their places; even 1999999999 still fits a signed 32-bit int. The id number reads in
    // groups of three: 1014005004 in the sweat shirt's row is id 14, picture 5, frame 4.
    Map map;
    // 54 is the number of Add calls below, so it grows with each new row. The ids in the rows
    // cover 0 to 53 without a gap or a repeat, but not in row order: the last row has id 41, and
    // the next free id is 54.
    map.Reserve(54);
    // This row and BODY stay in front, because the catalog is declared with two leading rows. ZERO
    // has id 0, no price and no recipe. Its from is 0 as well, the same as in the rows made from
    // nothing, so that value alone does not mark it.
    map.Add(ArmorId::ZERO, EquipmentParamData(EquipPartId::ARMOR, 1000000000, "-", "ー", 1000000200, 1000000000, 1000000000, 1000000000, 1000000000));
    // The from group holds 1, the row's own id, with price 0 and no materials. Being other than 0,
    // it also keeps the bare entry out of a search for rows made from nothing, such as the one in
    // AutoOutfitter.
    map.Add(ArmorId::BODY, EquipmentParamData(EquipPartId::ARMOR, 1001002001, "Body", "パンツ", 1000030210, 1000000000, 1001000000, 1000000000, 1000000000));
    // From 0 and price 45: this row and the six after it are made from nothing. The last two
    // numbers pair up group by group, material then amount, so 1022000000 with 1002000000 asks for
    // two of material 22 and leaves the other two slots empty.
    map.Add(ArmorId::CLOTHES, EquipmentParamData(EquipPartId::ARMOR, 1002003001, "Clothes", "布のふく", 1000040250, 1094012022, 1000000045, 1022000000, 1002000000));
    // From here the picture and frame groups go up by two with each row, 5 and 4 here to 105 and
    // 104 in the last one. They follow the order of the list, while the id in front of them does
    // not.
    map.Add(ArmorId::SWEATSHIRT, EquipmentParamData(EquipPartId::ARMOR, 1014005004, "Sweat shirt", "ジャージ", 1000041205, 1074062012, 1000000040, 1022082000, 1001001000));
    map.Add(ArmorId::LEAFPANTS, EquipmentParamData(EquipPartId::ARMOR, 1013007006, "Leaf pants", "葉っぱ", 1000043190, 1054072172, 1000000030, 1013000000, 1001000000));
    map.Add(ArmorId::WOODARMOR, EquipmentParamData(EquipPartId::ARMOR, 1011009008, "Wood armor", "ウッドアーマー", 1000056305, 1015233000, 1000000035, 1023020000, 1002001000));
    // The third skill group is 000 here and in WOODARMOR; the other rows below BODY fill all three
    // groups.
    map.Add(ArmorId::STONEARMOR, EquipmentParamData(EquipPartId::ARMOR, 1012011010, "Stone armor", "ストーンアーマー", 1000052310, 1015243000, 1000000040, 1004000000, 1003000000));
    map.Add(ArmorId::BRONZEARMOR, EquipmentParamData(EquipPartId::ARMOR, 1003013012, "Bronze armor", "ブロンズアーマー", 1000054315, 1014022102, 1000000040, 1027022000, 1001001000));
    map.Add(ArmorId::ROBE, EquipmentParamData(EquipPartId::ARMOR, 1005015014, "Robe", "ローブ", 1000045190, 1034142052, 1000000030, 1022081000, 1001001000));
    // The first row made from another piece: 1002000060 is from id 2, CLOTHES, at price 60. A from
    // holds the id inside the packed number, not the place in the list, and throughout this table
    // the row it names stands higher up.
    map.Add(ArmorId::BOWTIE, EquipmentParamData(EquipPartId::ARMOR, 1018017016, "Bow tie", "チョウネクタイ", 1000065225, 1185013043, 1002000060, 1022075000, 1002001000));
    map.Add(ArmorId::APRON, EquipmentParamData(EquipPartId::ARMOR, 1034019018, "Apron", "エプロン", 1000067230, 1055013173, 1002000060, 1022083000, 1002001000));
    map.Add(ArmorId::HUNTINGCLOTH, EquipmentParamData(EquipPartId::ARMOR, 1037021020, "Hunting cloth", "ハンティングウェア", 1000076265, 1155043013, 1002000060, 1030022000, 1001001000));
    // All three recipe slots are in use: one of material 22, two of material 20 and one of
    // material 5. A material and its amount must sit in the same group of the two numbers, and an
    // empty slot is 000 in both.
    map.Add(ArmorId::LEOTARD, EquipmentParamData(EquipPartId::ARMOR, 1004023022, "Leotard", "レオタード", 1000065220, 1075083063, 1014000055, 1022020005, 1001002001));
    map.Add(ArmorId::NINJACLOTH, EquipmentParamData(EquipPartId::ARMOR, 1009025024, "Ninja cloth", "忍び装束", 1000067225, 1115043073, 1014000060, 1022020000, 1002002000));
    map.Add(ArmorId::BLACKSUIT, EquipmentParamData(EquipPartId::ARMOR, 1046027026, "Black suit", "黒服", 1000076260, 1025043013, 1014000060, 1022019000, 1002001000));
    map.Add(ArmorId::ANCIENTDRESS, EquipmentParamData(EquipPartId::ARMOR, 1016029028, "Ancient dress", "旧時代のドレス", 1000065235, 1035053013, 1013000060, 1013089000, 1001001000));
    map.Add(ArmorId::BUTTERFLYWING, EquipmentParamData(EquipPartId::ARMOR, 1017031030, "Butterfly wing", "バタフライウィング", 1000067220, 1225083013, 1013000055, 1012070000, 1001001000));
    map.Add(ArmorId::WOOLSWEATER, EquipmentParamData(EquipPartId::ARMOR, 1007033032, "Wool sweater", "ウールセーター", 1000076255, 1016053172, 1011000060, 1081020000, 1003001000));
    map.Add(ArmorId::PARTYSCARF, EquipmentParamData(EquipPartId::ARMOR, 1008035034, "Party scarf", "パーティスカーフ", 1000065230, 1185013023, 1011000060, 1022083079, 1002001001));
    // The price belongs to the row and not to the piece it comes from: this one and BONEBODY both
    // come from id 12, STONEARMOR, at 110 and 55.
    map.Add(ArmorId::CHEMICALSUIT, EquipmentParamData(EquipPartId::ARMOR, 1019037036, "Chemical suit", "防護服", 1000107295, 1016244054, 1012000110, 1082024009, 1003001001));
    map.Add(ArmorId::BONEBODY, EquipmentParamData(EquipPartId::ARMOR, 1020039038, "Bone body", "ホネホネ", 1000076250, 1025043233, 1012000055, 1016032000, 1002001000));
    map.Add(ArmorId::CLAYARMOR, EquipmentParamData(EquipPartId::ARMOR, 1048041040, "Clay armor", "クレイアーマー", 1000121365, 1017244233, 1012000110, 1025004000, 1002002000));
    map.Add(ArmorId::DRAGONWING, EquipmentParamData(EquipPartId::ARMOR, 1006043042, "Dragon wing", "ドラゴンウィング", 1000107290, 1086014024, 1003000110, 1045018000, 1001001000));
    map.Add(ArmorId::SLIMEARMOR, EquipmentParamData(EquipPartId::ARMOR, 1015045044, "Slime armor", "スライムアーマー", 1000076265, 1015063053, 1003000060, 1040006000, 1001001000));
    map.Add(ArmorId::SAMURAIARMOR, EquipmentParamData(EquipPartId::ARMOR, 1024047046, "Samurai armor", "甲冑鎧", 1000083330, 1015023103, 1003000055, 1026027020, 1001001002));
    map.Add(ArmorId::IDOLDRESS, EquipmentParamData(EquipPartId::ARMOR, 1021049048, "Idol dress", "アイドルドレス", 1000067225, 1055073013, 1005000060, 1022075070, 1002001001));
    map.Add(ArmorId::HERMITROBE, EquipmentParamData(EquipPartId::ARMOR, 1029051050, "Hermit robe", "仙人ローブ", 1000069230, 1035143053, 1005000060, 1081089000, 1002001000));
    // The second step away from a piece made from nothing begins here. CLOTHES at 45, BOWTIE at 60
    // and this row at 110 make one line, 215 in listed prices. No row names this one or a later
    // one as its from, so the lines end in this part of the table.
    map.Add(ArmorId::RIDERSUIT, EquipmentParamData(EquipPartId::ARMOR, 1032053052, "Rider suit", "ライダースーツ", 1000105295, 1016064024, 1018000110, 1082039000, 1003001000));
    map.Add(ArmorId::SQUIDDRESS, EquipmentParamData(EquipPartId::ARMOR, 1022055054, "Squid dress", "ゲソドレス", 1000107280, 1016164054, 1034000110, 1090022000, 1001002000));
    map.Add(ArmorId::ARABIANROBE, EquipmentParamData(EquipPartId::ARMOR, 1040057056, "Arabian robe", "アラビアンローブ", 1000099255, 1036224014, 1034000110, 1022088000, 1003001000));
    map.Add(ArmorId::CATTAIL, EquipmentParamData(EquipPartId::ARMOR, 1027059058, "Cat tail", "猫のしっぽ", 1000095260, 1076044084, 1037000110, 1030092000, 1002001000));
    map.Add(ArmorId::PIRATECLOTH, EquipmentParamData(EquipPartId::ARMOR, 1042061060, "Pirate cloth", "海賊服", 1000107295, 1026184014, 1037000110, 1022073000, 1003001000));
    map.Add(ArmorId::SWIMSUIT, EquipmentParamData(EquipPartId::ARMOR, 1031063062, "Swimsuit", "ビキニ", 1000099250, 1066074054, 1004000110, 1022091000, 1001001000));
    map.Add(ArmorId::HAKAMA, EquipmentParamData(EquipPartId::ARMOR, 1038065064, "Hakama", "袴", 1000105285, 1106024014, 1009000110, 1022080000, 1003001000));
    map.Add(ArmorId::GAMBLINGCOAT, EquipmentParamData(EquipPartId::ARMOR, 1043067066, "Gambling coat", "ギャンブルコート", 1000107290, 1186044254, 1046000110, 1022080028, 1003001001));
    // Shares its from, id 46 (BLACKSUIT), with the row above, but at 160 instead of 110. One piece
    // can lead to several rows, so changing an id means changing it in every row that names it.
    map.Add(ArmorId::ASSASSINROBE, EquipmentParamData(EquipPartId::ARMOR, 1044069068, "Assassin robe", "アサシンローブ", 1000135295, 1047115025, 1046000160, 1069009035, 1001001001));
    map.Add(ArmorId::DWARFARMOR, EquipmentParamData(EquipPartId::ARMOR, 1030071070, "Dwarf armor", "ドワーフアーマー", 1000121360, 1017134234, 1016000110, 1026030029, 1001001001));
    map.Add(ArmorId::DANCINGWEAR, EquipmentParamData(EquipPartId::ARMOR, 1049073072, "Dancing wear", "ダンスウェア", 1000097255, 1086224074, 1017000110, 1012075080, 1001001001));
    map.Add(ArmorId::FOXTAIL, EquipmentParamData(EquipPartId::ARMOR, 1033075074, "Fox tail", "狐のしっぽ", 1000135290, 1047075015, 1007000160, 1030052036, 1002002001));
    map.Add(ArmorId::WHITEDRESS, EquipmentParamData(EquipPartId::ARMOR, 1036077076, "White dress", "ホワイトドレス", 1000095265, 1056034014, 1008000110, 1022061080, 1003001001));
    map.Add(ArmorId::ROBOTBODY, EquipmentParamData(EquipPartId::ARMOR, 1025079078, "Robot body", "ロボットボディ", 1000169390, 1018245025, 1019000160, 1029087034, 1002001001));
    map.Add(ArmorId::CACTUSARMOR, EquipmentParamData(EquipPartId::ARMOR, 1053081080, "Cactus armor", "サボテンアーマー", 1000125365, 1247014023, 1019000110, 1041031000, 1002001000));
    map.Add(ArmorId::GHOSTROBE, EquipmentParamData(EquipPartId::ARMOR, 1039083082, "Ghost robe", "白装束", 1000095260, 1046244034, 1020000110, 1019022069, 1001003001));
    map.Add(ArmorId::CAMOCLOTH, EquipmentParamData(EquipPartId::ARMOR, 1045085084, "Camo cloth", "迷彩服", 1000147325, 1047155095, 1048000160, 1013094080, 1002001001));
    map.Add(ArmorId::EXPLORERCLOTH, EquipmentParamData(EquipPartId::ARMOR, 1047087086, "Explorer cloth", "探検服", 1000125280, 1096184014, 1048000110, 1022013038, 1003001001));
    map.Add(ArmorId::DEVILWING, EquipmentParamData(EquipPartId::ARMOR, 1026089088, "Devil wing", "デビルウィング", 1000145315, 1027085045, 1006000160, 1050069035, 1001001001));
    // Ends the line from BRONZEARMOR (40) over DRAGONWING (110) to this row (160), 310 in listed
    // prices. DEVILWING is the other way on from DRAGONWING, id 6.
    map.Add(ArmorId::KAISERARMOR, EquipmentParamData(EquipPartId::ARMOR, 1052091090, "Kaiser armor", "カイザーアーマー", 1000169400, 1018025105, 1006000160, 1045033026, 1002001001));
    map.Add(ArmorId::SAINTROBE, EquipmentParamData(EquipPartId::ARMOR, 1035093092, "Saint robe", "聖者のローブ", 1000109295, 1057014174, 1015000110, 1061081008, 1001003001));
    map.Add(ArmorId::COOLINGARMOR, EquipmentParamData(EquipPartId::ARMOR, 1050095094, "Cooling armor", "冷却アーマー", 1000105280, 1017034064, 1015000110, 1093040085, 1003001001));
    map.Add(ArmorId::IRONARMOR, EquipmentParamData(EquipPartId::ARMOR, 1023097096, "Iron armor", "アイアンアーマー", 1000123365, 1017244023, 1024000110, 1026078000, 1002001000));
    map.Add(ArmorId::GOLDARMOR, EquipmentParamData(EquipPartId::ARMOR, 1051099098, "Gold armor", "ゴールドアーマー", 1000171400, 1018185025, 1024000160, 1028045026, 1001001001));
    map.Add(ArmorId::KIMONO, EquipmentParamData(EquipPartId::ARMOR, 1010101100, "Kimono", "着物", 1000095265, 1056034174, 1021000110, 1022080070, 1003001001));
    map.Add(ArmorId::FENGSHUIROBE, EquipmentParamData(EquipPartId::ARMOR, 1028103102, "Feng shui robe", "風水ローブ", 1000097250, 1036144054, 1029000110, 1057060081, 1001001002));
    // Amounts need not fall from slot to slot: this recipe takes one of material 71, one of 28 and
    // three of 22.
    map.Add(ArmorId::PRIESTROBE, EquipmentParamData(EquipPartId::ARMOR, 1041105104, "Priest robe", "司祭のローブ", 1000149315, 1037055015, 1029000160, 1071028022, 1001001003));
    return map;
}
