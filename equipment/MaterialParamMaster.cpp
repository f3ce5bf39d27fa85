// SPDX-License-Identifier: MIT
#include "equipment/MaterialParamMaster.h"

// Picture numbers follow the identifiers on the material sheet (identifier - 2,
// one further on from BELL, after the life gem at 61); the two coins share one picture.
MaterialParamMaster::Map MaterialParamMaster::BuildParamMap() {
    // Each row is stored under its MaterialId, and the first group of the packed number repeats
    // that identifier. GetParam searches by the key while GetMaterialId reads the packed group, so
    // the two must agree, or a row found under one identifier would report another.
    Map map;
    // The 96 rows use the identifiers 0 to 95 once each. The next new material would therefore
    // take 96 and raise this number to 97.
    map.Reserve(96);
    // GetParam returns this row for an unknown identifier and does not check that it exists, so it
    // must not be removed.
    map.Add(MaterialId::ZERO, MaterialParamData(1000000000, "-", "-"));
    // Ratio 0, as in the rows of the two coins: a drop slot never gives it by chance.
    map.Add(MaterialId::LIFEGEM, MaterialParamData(1001061000, "Life gem", "ライフジェム"));
    // Identifier 2 would lead to picture 0 by the rule above, so this coin uses picture 1 together
    // with COIN.
    map.Add(MaterialId::G_COIN, MaterialParamData(1002001000, "G_Coin", "Ｇコイン"));
    // This is what a drop slot falls back on when its material's chance fails, so it needs no
    // ratio of its own.
    map.Add(MaterialId::COIN, MaterialParamData(1003001000, "Coin", "コイン"));
    // Ratio 10, a chance of 1 in 10, is the best in the table. A smaller number means a more
    // frequent drop, except 0.
    map.Add(MaterialId::STONE, MaterialParamData(1004002010, "Stone", "石"));
    // Rows do not follow the identifiers: 82 comes right after 4. Take a new identifier from the
    // highest one in use, 95 at SHARPFANG, and not from the last row.
    map.Add(MaterialId::VINYL, MaterialParamData(1082081010, "Vinyl", "ビニール"));
    map.Add(MaterialId::PAPER, MaterialParamData(1079078011, "Paper", "紙"));
    map.Add(MaterialId::WOOD, MaterialParamData(1023021012, "Wood", "木"));
    map.Add(MaterialId::COTTON, MaterialParamData(1081080013, "Cotton", "綿"));
    // Recipes name materials by identifier, and 22 in the helmet rows means this one. Giving the
    // number to another material would change those recipes without any error.
    map.Add(MaterialId::CLOTH, MaterialParamData(1022020014, "Cloth", "布"));
    map.Add(MaterialId::STRING, MaterialParamData(1020018015, "String", "ヒモ"));
    map.Add(MaterialId::STICK, MaterialParamData(1074073016, "Stick", "棒"));
    map.Add(MaterialId::ROPE, MaterialParamData(1021019017, "Rope", "ロープ"));
    map.Add(MaterialId::GLASS, MaterialParamData(1024022018, "Glass", "ガラス"));
    map.Add(MaterialId::IRONPIPE, MaterialParamData(1078077019, "Iron pipe", "鉄パイプ"));
    map.Add(MaterialId::BLADE, MaterialParamData(1077076020, "Blade", "刃"));
    map.Add(MaterialId::COPPER, MaterialParamData(1027025025, "Copper", "銅"));
    map.Add(MaterialId::IRON, MaterialParamData(1026024050, "Iron", "鉄"));
    // Ends a run in which the ratio climbs from 10 to 75, a chance of about 1.3 percent. The next
    // row starts again at 10, so a row's place alone does not tell how rare it is.
    map.Add(MaterialId::SILVER, MaterialParamData(1028026075, "Silver", "銀"));
    map.Add(MaterialId::MUSH, MaterialParamData(1014012010, "Mush", "キノコ"));
    map.Add(MaterialId::BANANA, MaterialParamData(1066065011, "Banana", "バナナ"));
    map.Add(MaterialId::MEAT, MaterialParamData(1010008012, "Meat", "ニク"));
    map.Add(MaterialId::FISH, MaterialParamData(1011009013, "Fish", "サカナ"));
    map.Add(MaterialId::EGG, MaterialParamData(1055053014, "Egg", "タマゴ"));
    map.Add(MaterialId::CANDY, MaterialParamData(1083082015, "Candy", "キャンディ"));
    map.Add(MaterialId::ICECREAM, MaterialParamData(1054052016, "Ice cream", "アイスクリーム"));
    map.Add(MaterialId::MINERALWATER, MaterialParamData(1086085017, "Mineral water", "ミネラルウォーター"));
    map.Add(MaterialId::ACORN, MaterialParamData(1052050010, "Acorn", "ドングリ"));
    map.Add(MaterialId::ICE, MaterialParamData(1093092012, "Ice", "氷"));
    map.Add(MaterialId::RUBBERBALL, MaterialParamData(1005003014, "Rubber ball", "ゴムボール"));
    map.Add(MaterialId::NET, MaterialParamData(1051049018, "Net", "ネット"));
    // Ratio 20 is a chance of 5 percent for each slot that names the potion.
    map.Add(MaterialId::POTION, MaterialParamData(1007005020, "Potion", "ポーション"));
    map.Add(MaterialId::ETHER, MaterialParamData(1008006025, "Ether", "エーテル"));
    map.Add(MaterialId::ADHESIVELIQUID, MaterialParamData(1006004027, "Adhesive liquid", "粘着液"));
    map.Add(MaterialId::DYE, MaterialParamData(1080079028, "Dye", "染料"));
    map.Add(MaterialId::GUNPOWDER, MaterialParamData(1067066030, "Gunpowder", "火薬"));
    map.Add(MaterialId::VENOM, MaterialParamData(1009007040, "Venom", "毒液"));
    map.Add(MaterialId::INSECTSHELL, MaterialParamData(1043041020, "Insect shell", "虫殻"));
    map.Add(MaterialId::INSECTFEATHER, MaterialParamData(1012010025, "Insect feather", "虫羽"));
    map.Add(MaterialId::SCORPIONTAIL, MaterialParamData(1048046040, "Scorpion tail", "サソリの尻尾"));
    map.Add(MaterialId::LEAF, MaterialParamData(1013011020, "Leaf", "葉っぱ"));
    map.Add(MaterialId::THORN, MaterialParamData(1031029030, "Thorn", "トゲ"));
    map.Add(MaterialId::VINE, MaterialParamData(1094093032, "Vine", "ツル"));
    map.Add(MaterialId::FLOWER, MaterialParamData(1070069035, "Flower", "花"));
    map.Add(MaterialId::BULB, MaterialParamData(1044042038, "Bulb", "球根"));
    map.Add(MaterialId::CACTUS, MaterialParamData(1041039040, "Cactus", "サボテン"));
    map.Add(MaterialId::FEATHER, MaterialParamData(1088087025, "Feather", "羽根"));
    map.Add(MaterialId::WING, MaterialParamData(1018016035, "Wing", "翼"));
    map.Add(MaterialId::BLACKFEATHER, MaterialParamData(1069068040, "Black feather", "黒い羽根"));
    map.Add(MaterialId::FUR, MaterialParamData(1030028020, "Fur", "毛皮"));
    map.Add(MaterialId::FANG, MaterialParamData(1042040030, "Fang", "牙"));
    // The highest identifier, 95, with picture 94.
    map.Add(MaterialId::SHARPFANG, MaterialParamData(1095094040, "Sharp fang", "鋭利な牙"));
    map.Add(MaterialId::MANE, MaterialParamData(1092091035, "Mane", "たてがみ"));
    map.Add(MaterialId::BONE, MaterialParamData(1016014020, "Bone", "骨"));
    map.Add(MaterialId::NEEDLEBONE, MaterialParamData(1017015030, "Needle bone", "尖った骨"));
    map.Add(MaterialId::SKULL, MaterialParamData(1032030035, "Skull", "頭蓋骨"));
    map.Add(MaterialId::SOUL, MaterialParamData(1019017040, "Soul", "魂"));
    map.Add(MaterialId::SCREW, MaterialParamData(1039037020, "Screw", "ネジ"));
    map.Add(MaterialId::GEAR, MaterialParamData(1029027025, "Gear", "歯車"));
    map.Add(MaterialId::SPRING, MaterialParamData(1038036030, "Spring", "スプリング"));
    map.Add(MaterialId::BATTERY, MaterialParamData(1087086040, "Battery", "バッテリー"));
    map.Add(MaterialId::SLIMEGEL, MaterialParamData(1040038024, "Slime gel", "スライムジェル"));
    map.Add(MaterialId::CLAY, MaterialParamData(1025023020, "Clay", "粘土"));
    map.Add(MaterialId::VASE, MaterialParamData(1053051030, "Vase", "ツボ"));
    map.Add(MaterialId::FIN, MaterialParamData(1091090030, "Fin", "ヒレ"));
    map.Add(MaterialId::SQUID, MaterialParamData(1090089040, "Squid", "イカ"));
    map.Add(MaterialId::SHELL, MaterialParamData(1073072025, "Shell", "貝殻"));
    map.Add(MaterialId::CLAW, MaterialParamData(1064063040, "Claw", "カニのハサミ"));
    map.Add(MaterialId::SNAKESKIN, MaterialParamData(1072071025, "Snake skin", "ヘビ皮"));
    map.Add(MaterialId::LIZARDTAIL, MaterialParamData(1049047030, "Lizard tail", "トカゲの尻尾"));
    map.Add(MaterialId::DRAGONSCALE, MaterialParamData(1045043030, "Dragon scale", "竜の鱗"));
    map.Add(MaterialId::EYEBALL, MaterialParamData(1046044030, "Eye ball", "目玉"));
    map.Add(MaterialId::DEVILSHORN, MaterialParamData(1050048040, "Devils horn", "悪魔のツノ"));
    // The lowest identifier after the shift in the pictures: 63 has picture 62, while DARKMEDAL,
    // 62, has picture 60. The 61 between them belongs to LIFEGEM.
    map.Add(MaterialId::BELL, MaterialParamData(1063062050, "Bell", "ベル"));
    map.Add(MaterialId::CLOVER, MaterialParamData(1065064060, "Clover", "クローバー"));
    map.Add(MaterialId::RIBBON, MaterialParamData(1075074070, "Ribbon", "リボン"));
    map.Add(MaterialId::MAGICSTONE, MaterialParamData(1089088080, "Magic stone", "魔法石"));
    map.Add(MaterialId::STARDUST, MaterialParamData(1015013100, "Stardust", "星くず"));
    // The nine medals share ratio 100, a chance of 1 percent.
    map.Add(MaterialId::FIREMEDAL, MaterialParamData(1056054100, "Fire medal", "炎のメダル"));
    map.Add(MaterialId::AQUAMEDAL, MaterialParamData(1057055100, "Aqua medal", "水のメダル"));
    // ICEMEDAL and GREENMEDAL have identifiers 85 and 84 but stand here with the other medals,
    // whose identifiers run from 56 to 62. Their pictures, 84 and 83, follow the identifiers and
    // not the place in the table.
    map.Add(MaterialId::ICEMEDAL, MaterialParamData(1085084100, "Ice medal", "氷のメダル"));
    map.Add(MaterialId::GREENMEDAL, MaterialParamData(1084083100, "Green medal", "緑のメダル"));
    map.Add(MaterialId::EARTHMEDAL, MaterialParamData(1058056100, "Earth medal", "土のメダル"));
    map.Add(MaterialId::ELECMEDAL, MaterialParamData(1059057100, "Elec medal", "雷のメダル"));
    map.Add(MaterialId::WINDMEDAL, MaterialParamData(1060058100, "Wind medal", "風のメダル"));
    map.Add(MaterialId::LIGHTMEDAL, MaterialParamData(1061059100, "Light medal", "光のメダル"));
    map.Add(MaterialId::DARKMEDAL, MaterialParamData(1062060100, "Dark medal", "闇のメダル"));
    map.Add(MaterialId::RING, MaterialParamData(1068067100, "Ring", "リング"));
    map.Add(MaterialId::POWERSTONE, MaterialParamData(1076075200, "Power stone", "パワーストーン"));
    map.Add(MaterialId::CRYSTAL, MaterialParamData(1071070200, "Crystal", "クリスタル"));
    // From here to the end the ratio is 500, a chance of 0.2 percent and the rarest in the table.
    // The group has three digits, so 999 is its limit: a ratio of 1000 would carry into the
    // picture, and 1033031000 + 1000 would read as picture 32 with ratio 0.
    map.Add(MaterialId::RUBY, MaterialParamData(1033031500, "Ruby", "ルビー"));
    map.Add(MaterialId::DIAMOND, MaterialParamData(1034032500, "Diamond", "ダイヤモンド"));
    map.Add(MaterialId::AMETHYST, MaterialParamData(1035033500, "Amethyst", "アメジスト"));
    map.Add(MaterialId::EMERALD, MaterialParamData(1036034500, "Emerald", "エメラルド"));
    map.Add(MaterialId::AQUAMARINE, MaterialParamData(1037035500, "Aquamarine", "アクアマリン"));
    map.Add(MaterialId::TALISMAN, MaterialParamData(1047045500, "Talisman", "タリスマン"));
    return map;
}

// The table is built at the first call and kept until the program ends, so references to its rows
// stay valid between calls. C++ runs the initialisation of a local static once, even if several
// threads arrive together.
const MaterialParamMaster::Map& MaterialParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

// Accepts any int and always gives a row, so callers need no null check. An identifier such as 96
// gives the ZERO row, with the name "-" and ratio 0; its GetMaterialId returns 0, which lets a
// caller notice the miss.
const MaterialParamData& MaterialParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const MaterialParamData* row = map.Find(id);
    return row ? *row : *map.Find(MaterialId::ZERO);
}
