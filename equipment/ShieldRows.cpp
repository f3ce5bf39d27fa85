// SPDX-License-Identifier: MIT
#include "equipment/ShieldParamMaster.h"

// Columns: id/picture/frame, HP/weight, skills, from/price, recipe materials and amounts.
ShieldParamMaster::Map ShieldParamMaster::BuildParamMap() {
    // The made shields follow the two leading rows in three tiers: 6 with from part 000, 17 that
    // name one of those 6, and 30 that name one of the 17. Within a tier the rows are grouped by
    // the shield they come from, in the order in which those shields are listed above. A row moved
    // out of its group still resolves by id, but the lists and the collection book show it in the
    // new place.
    Map map;
    // 55 is the number of rows below (2 + 6 + 17 + 30), so adding or removing a shield changes it
    // too.
    map.Reserve(55);
    // ZERO and HAND have to stay the first two rows, because the class hands its base the number 2
    // for the leading rows that are never made or sold. ZERO is also what a look-up without a
    // match returns, and it carries weight 50 although its HP is 0.
    map.Add(ShieldId::ZERO, EquipmentParamData(EquipPartId::SHIELD, 1000000000, "-", "ー", 1000000050, 1000000000, 1000000000, 1000000000, 1000000000));
    // The bare entry has real values, HP 20 and weight 50, but price 0 and an empty recipe. The
    // lightest shield that can be made weighs 70, so this row is the lower end of the weights.
    map.Add(ShieldId::HAND, EquipmentParamData(EquipPartId::SHIELD, 1001002001, "Hand", "すで", 1000020050, 1000000000, 1001000000, 1000000000, 1000000000));
    // In the HP/weight column the last three digits are the weight and the digits before them the
    // HP: 1000040070 is HP 40 and weight 70. The from part of 1000000040 is 000, so this shield
    // starts a line of its own at price 40.
    map.Add(ShieldId::LIGHTSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1011006005, "Light shield", "ライトシールド", 1000040070, 1014072062, 1000000040, 1023022000, 1001001000));
    // The one made shield with a single material: 004 with amount 002 asks for two of material 4,
    // and the remaining groups are 000 in both recipe columns. An empty material place needs an
    // empty amount in the same place.
    map.Add(ShieldId::STONESHIELD, EquipmentParamData(EquipPartId::SHIELD, 1009008007, "Stone shield", "ストーンシールド", 1000046165, 1015233000, 1000000040, 1004000000, 1002000000));
    map.Add(ShieldId::RUBBERGUARD, EquipmentParamData(EquipPartId::SHIELD, 1006010009, "Rubber guard", "ラバーガード", 1000042090, 1074012242, 1000000030, 1005082000, 1001001000));
    // Picture and frame are 004 and 003, lower than those of the three rows above, so they can't
    // be worked out from the position here. From the next row on, the picture is twice the row's
    // position counted from ZERO as 0: the bronze shield is at 6 and has picture 12. The frame is
    // one less than the picture in each row from HAND on.
    map.Add(ShieldId::WOODSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1003004003, "Wood shield", "ウッドシールド", 1000040100, 1016053173, 1000000040, 1023004000, 1001001000));
    map.Add(ShieldId::BRONZESHIELD, EquipmentParamData(EquipPartId::SHIELD, 1002012011, "Bronze shield", "ブロンズシールド", 1000046160, 1014022052, 1000000040, 1027004000, 1001001000));
    map.Add(ShieldId::POTLID, EquipmentParamData(EquipPartId::SHIELD, 1026014013, "Pot lid", "ナベのフタ", 1000042105, 1054012172, 1000000040, 1004079000, 1001001000));
    // The second tier starts here. The first three digits after the leading 1 in the from/price
    // column are the id of the shield it comes from, not its row position: 1011000055 means id 11,
    // the light shield, at price 55. Changing the id in a parent row therefore means changing the
    // from part of its followers as well.
    map.Add(ShieldId::INSECTSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1014016015, "Insect shield", "インセクトシールド", 1000063090, 1015073223, 1011000055, 1043020000, 1001001000));
    map.Add(ShieldId::BUNNYGUARD, EquipmentParamData(EquipPartId::SHIELD, 1005018017, "Bunny guard", "うさちゃんガード", 1000059095, 1075083013, 1011000060, 1030081000, 1001002000));
    map.Add(ShieldId::SKULLGUARD, EquipmentParamData(EquipPartId::SHIELD, 1016020019, "Skull guard", "スカルガード", 1000067130, 1025043013, 1011000060, 1032016000, 1001001000));
    map.Add(ShieldId::BONESHIELD, EquipmentParamData(EquipPartId::SHIELD, 1018022021, "Bone shield", "ボーンシールド", 1000079195, 1015233023, 1009000060, 1016004000, 1001002000));
    map.Add(ShieldId::NEEDLESHIELD, EquipmentParamData(EquipPartId::SHIELD, 1007024023, "Needle shield", "ニードルシールド", 1000065120, 1245013023, 1009000055, 1017031000, 1001001000));
    // Its price is 110, where the other two shields that come from id 9 cost 60 and 55. The price
    // is set per row and doesn't follow from the tier; the iron shield and the eye guard also cost
    // 110 in this tier.
    map.Add(ShieldId::GLASSSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1025026025, "Glass shield", "ガラスシールド", 1000097155, 1016244034, 1009000110, 1024004000, 1002003000));
    map.Add(ShieldId::NETGUARD, EquipmentParamData(EquipPartId::SHIELD, 1015028027, "Net guard", "ネットガード", 1000063100, 1165013183, 1006000060, 1051020000, 1002002000));
    map.Add(ShieldId::TIREGUARD, EquipmentParamData(EquipPartId::SHIELD, 1038030029, "Tire guard", "タイヤガード", 1000065135, 1075063013, 1006000060, 1005082000, 1003002000));
    map.Add(ShieldId::SLIMESHIELD, EquipmentParamData(EquipPartId::SHIELD, 1004032031, "Slime shield", "スライムシールド", 1000067120, 1015053063, 1006000055, 1040006000, 1001001000));
    map.Add(ShieldId::MUSHSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1017034033, "Mush shield", "キノコシールド", 1000069125, 1055013173, 1003000060, 1014023000, 1003002000));
    map.Add(ShieldId::FLOWERGUARD, EquipmentParamData(EquipPartId::SHIELD, 1042036035, "Flower guard", "フラワーガード", 1000059100, 1055173013, 1003000060, 1070013000, 1001001000));
    map.Add(ShieldId::LOGGUARD, EquipmentParamData(EquipPartId::SHIELD, 1012038037, "Log guard", "マルタガード", 1000077195, 1016233022, 1003000060, 1023020000, 1003001000));
    map.Add(ShieldId::KNIGHTSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1013040039, "Knight shield", "ナイトシールド", 1000079180, 1015023103, 1002000055, 1026027000, 1001001000));
    map.Add(ShieldId::IRONSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1020042041, "Iron shield", "アイアンシールド", 1000109215, 1016244024, 1002000110, 1026078000, 1001002000));
    map.Add(ShieldId::SHORTCAKE, EquipmentParamData(EquipPartId::SHIELD, 1019044043, "Shortcake", "ショートケーキ", 1000061100, 1056013172, 1026000060, 1083010000, 1002001000));
    map.Add(ShieldId::BUCKLER, EquipmentParamData(EquipPartId::SHIELD, 1010046045, "Buckler", "バックラー", 1000069135, 1015043113, 1026000060, 1027030000, 1001001000));
    map.Add(ShieldId::EYEGUARD, EquipmentParamData(EquipPartId::SHIELD, 1040048047, "Eye guard", "目玉ガード", 1000095150, 1094045015, 1026000110, 1046040000, 1001001000));
    // The third tier starts here, with from parts that name second-tier shields: 014 is the insect
    // shield, which itself names 011, the light shield. Followed back, the line has the prices
    // 110, 55 and 40. No row names a third-tier shield in its from part, so the lines end in this
    // tier.
    map.Add(ShieldId::FEATHERSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1031050049, "Feather shield", "フェザーシールド", 1000088125, 1086224014, 1014000110, 1088043000, 1002001000));
    map.Add(ShieldId::CRABSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1050052051, "Crab shield", "クラブシールド", 1000113220, 1016244234, 1014000110, 1064073000, 1001002000));
    // Shields with the same from part can differ in price: this one and the next both name id 5,
    // the bunny guard, but cost 160 and 110.
    map.Add(ShieldId::CHICKGUARD, EquipmentParamData(EquipPartId::SHIELD, 1048054053, "Chick guard", "ピヨピヨガード", 1000117165, 1087015225, 1005000160, 1055088000, 1003001000));
    map.Add(ShieldId::LIONSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1052056055, "Lion shield", "ライオンシールド", 1000097150, 1026014234, 1005000110, 1092030000, 1001002000));
    // The first recipe with three materials: 050, 069, 032 with amounts 001, 001, 001. The third
    // place is optional; the next row leaves it at 000 in both columns.
    map.Add(ShieldId::DEVILSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1022058057, "Devil shield", "デビルシールド", 1000099155, 1026044244, 1016000110, 1050069032, 1001001001));
    map.Add(ShieldId::VASEGUARD, EquipmentParamData(EquipPartId::SHIELD, 1051060059, "Vase guard", "ツボガード", 1000109220, 1016054174, 1016000110, 1053025000, 1001001000));
    map.Add(ShieldId::MOONGUARD, EquipmentParamData(EquipPartId::SHIELD, 1033062061, "Moon guard", "ムーンガード", 1000097165, 1036014054, 1018000110, 1061016024, 1001002001));
    map.Add(ShieldId::ELECSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1030064063, "Elec shield", "エレキシールド", 1000099150, 1246034014, 1007000110, 1059087017, 1001001001));
    map.Add(ShieldId::CRYSTALGUARD, EquipmentParamData(EquipPartId::SHIELD, 1036066065, "Crystal guard", "クリスタルガード", 1000130185, 1037015245, 1025000160, 1071024000, 1001003000));
    map.Add(ShieldId::ICESHIELD, EquipmentParamData(EquipPartId::SHIELD, 1029068067, "Ice shield", "アイスシールド", 1000101160, 1016034064, 1025000110, 1085093024, 1001003001));
    map.Add(ShieldId::FIRSTAIDKIT, EquipmentParamData(EquipPartId::SHIELD, 1024070069, "First aid kit", "救急箱", 1000090135, 1057174014, 1015000110, 1007022086, 1002002001));
    map.Add(ShieldId::IVYSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1053072071, "Ivy shield", "ツタシールド", 1000130180, 1017055165, 1015000160, 1094051000, 1002002000));
    map.Add(ShieldId::BUGSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1043074073, "Bug shield", "カバンシールド", 1000097155, 1186014164, 1038000110, 1043039000, 1002001000));
    map.Add(ShieldId::AQUASHIELD, EquipmentParamData(EquipPartId::SHIELD, 1028076075, "Aqua shield", "アクアシールド", 1000099160, 1016054034, 1004000110, 1057086040, 1001002001));
    // Amounts are per material, so 003003000 asks for three of material 52 and three of material
    // 23, six pieces in all.
    map.Add(ShieldId::ACORNGUARD, EquipmentParamData(EquipPartId::SHIELD, 1046078077, "Acorn guard", "ドングリガード", 1000130195, 1017235135, 1017000160, 1052023000, 1003003000));
    map.Add(ShieldId::LEAFSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1027080079, "Leaf shield", "リーフシールド", 1000088120, 1056034014, 1017000110, 1084013041, 1001003001));
    map.Add(ShieldId::CLOVERSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1037082081, "Clover shield", "クローバーシールド", 1000121155, 1177185015, 1042000160, 1065070000, 1001001000));
    map.Add(ShieldId::BULBGUARD, EquipmentParamData(EquipPartId::SHIELD, 1041084083, "Bulb guard", "球根ガード", 1000130190, 1017055175, 1012000160, 1044023000, 1001003000));
    map.Add(ShieldId::BIGSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1049086085, "Big shield", "ビッグシールド", 1000111225, 1018234243, 1012000110, 1023078000, 1003002000));
    map.Add(ShieldId::SUNGUARD, EquipmentParamData(EquipPartId::SHIELD, 1032088087, "Sun guard", "サンガード", 1000154240, 1017035025, 1013000160, 1061056033, 1001001001));
    map.Add(ShieldId::DRAGONSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1054090089, "Dragon shield", "ドラゴンシールド", 1000150245, 1018025245, 1013000160, 1045033000, 1002001000));
    map.Add(ShieldId::GOLDSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1034092091, "Gold shield", "ゴールドシールド", 1000152250, 1018185025, 1020000160, 1028045000, 1001001000));
    map.Add(ShieldId::ATOMICSHIELD, EquipmentParamData(EquipPartId::SHIELD, 1035094093, "Atomic shield", "アトミックシールド", 1000154255, 1017246035, 1020000160, 1087071026, 1001001001));
    map.Add(ShieldId::IKURAGUARD, EquipmentParamData(EquipPartId::SHIELD, 1023096095, "Ikura guard", "イクラガード", 1000095150, 1056014174, 1019000110, 1011009000, 1003001000));
    map.Add(ShieldId::BEERMUG, EquipmentParamData(EquipPartId::SHIELD, 1045098097, "Beer mug", "ビールジョッキ", 1000097155, 1056015233, 1019000110, 1024086000, 1002002000));
    map.Add(ShieldId::FLAMEGUARD, EquipmentParamData(EquipPartId::SHIELD, 1008100099, "Flame guard", "フレイムガード", 1000099160, 1036014024, 1010000110, 1056067027, 1001001001));
    // The amounts differ by place: 045, 026, 022 with 001, 001, 003 asks for one of material 45,
    // one of 26 and three of 22. Swapping two materials without swapping their amounts would
    // change the recipe. Its weight of 255 is the highest in the table, shared with the atomic
    // shield.
    map.Add(ShieldId::HEROGUARD, EquipmentParamData(EquipPartId::SHIELD, 1039102101, "Hero guard", "ヒーローガード", 1000150255, 1027015105, 1010000160, 1045026022, 1001001003));
    map.Add(ShieldId::METALGUARD, EquipmentParamData(EquipPartId::SHIELD, 1021104103, "Metal guard", "メタルガード", 1000152240, 1018245235, 1010000160, 1026028047, 1002001001));
    map.Add(ShieldId::GRAVEGUARD, EquipmentParamData(EquipPartId::SHIELD, 1044106105, "Grave guard", "墓石ガード", 1000113215, 1016024244, 1040000110, 1019004025, 1001003001));
    // The last row sits at position 54, which gives picture 108 and frame 107 by the same doubling
    // as above. A shield inserted higher up breaks that link between position and picture, but not
    // the row itself, since the picture is stored and not computed.
    map.Add(ShieldId::OCTOGUARD, EquipmentParamData(EquipPartId::SHIELD, 1047108107, "Octo guard", "タコガード", 1000130190, 1017055165, 1040000160, 1090053036, 1001001001));
    return map;
}
