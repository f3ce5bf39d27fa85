// SPDX-License-Identifier: MIT
#include "equipment/RingParamMaster.h"

// Columns: id/picture/frame, capability, skills, from/price, recipe materials and amounts.
RingParamMaster::Map RingParamMaster::BuildParamMap() {
    // Each packed value is a leading 1 followed by nine digits. The id and recipe columns read as
    // groups of three: 1013002001 holds 013, 002 and 001. The leading 1 matters because C++ takes
    // a literal that starts with 0 as octal, and it also keeps the values under 2147483647, the
    // top of a 32-bit int. An unused group is written as 000, since dropping it would shift the
    // groups before it.
    Map map;
    // 30 is the number of rows below, so adding or removing a ring changes it too.
    map.Reserve(30);
    // ZERO and NONE have to stay the first two rows, because the class hands its base the number 2
    // for the leading rows that are never made or sold. ZERO must also exist as the answer for
    // identifiers without a row.
    map.Add(RingId::ZERO, EquipmentParamData(EquipPartId::RING, 1000000000, "-", "ー", 1000000000, 1000000000, 1000000000, 1000000000, 1000000000));
    map.Add(RingId::NONE, EquipmentParamData(EquipPartId::RING, 1001000000, "None", "なし", 1000000000, 1000000000, 1000000000, 1000000000, 1000000000));
    // Recipe materials and amounts pair up by position: 010, 068, 000 with 001, 001, 000 means one
    // of material 10, one of material 68 and nothing in the third place.
    map.Add(RingId::LIFERING, EquipmentParamData(EquipPartId::RING, 1002002001, "Life ring", "ライフリング", 1000010000, 1014052000, 1000000200, 1010068000, 1001001000));
    // A Z row repeats the picture and frame of the plain ring above it and costs 1000 instead of
    // 200. Its recipe puts one new material first, then the plain ring's two materials in triple
    // amounts: 010 and 068 move to the second and third places, and 001001000 becomes 001003003.
    map.Add(RingId::LIFERINGZ, EquipmentParamData(EquipPartId::RING, 1013002001, "Life ring Z", "ライフリングZ", 1000020000, 1016000000, 1000001000, 1036010068, 1001003003));
    map.Add(RingId::POWERRING, EquipmentParamData(EquipPartId::RING, 1003003001, "Power ring", "パワーリング", 1000005000, 1024232000, 1000000200, 1077068000, 1001001000));
    map.Add(RingId::POWERRINGZ, EquipmentParamData(EquipPartId::RING, 1014003001, "Power ring Z", "パワーリングZ", 1000010000, 1026000000, 1000001000, 1033077068, 1001003003));
    map.Add(RingId::ELEMENTRING, EquipmentParamData(EquipPartId::RING, 1004004001, "Element ring", "エレメンタルリング", 1000010000, 1034142000, 1000000200, 1008068000, 1001001000));
    map.Add(RingId::ELEMENTRINGZ, EquipmentParamData(EquipPartId::RING, 1015004001, "Element ring Z", "エレメンタルリングZ", 1000020000, 1036000000, 1000001000, 1035008068, 1001003003));
    map.Add(RingId::SMASHRING, EquipmentParamData(EquipPartId::RING, 1005006005, "Smash ring", "スマッシュリング", 1000005000, 1044022000, 1000000200, 1017068000, 1001001000));
    map.Add(RingId::SMASHRINGZ, EquipmentParamData(EquipPartId::RING, 1016006005, "Smash ring Z", "スマッシュリングZ", 1000010000, 1046000000, 1000001000, 1034017068, 1001003003));
    map.Add(RingId::SMOOTHRING, EquipmentParamData(EquipPartId::RING, 1007010009, "Smooth ring", "スムースリング", 1000010000, 1064072000, 1000000200, 1040068000, 1001001000));
    map.Add(RingId::SMOOTHRINGZ, EquipmentParamData(EquipPartId::RING, 1018010009, "Smooth ring Z", "スムースリングZ", 1000020000, 1066000000, 1000001000, 1037040068, 1001003003));
    map.Add(RingId::RUBBERRING, EquipmentParamData(EquipPartId::RING, 1008012011, "Rubber ring", "ラバーリング", 1000010000, 1074024000, 1000000200, 1005068000, 1001001000));
    map.Add(RingId::RUBBERRINGZ, EquipmentParamData(EquipPartId::RING, 1019012011, "Rubber ring Z", "ラバーリングZ", 1000020000, 1078028000, 1000001000, 1047005068, 1001003003));
    // The plain ring takes two of its first material here (002001000), so tripling gives six in
    // the Z row below: 001006003.
    map.Add(RingId::FEATHERRING, EquipmentParamData(EquipPartId::RING, 1009014013, "Feather ring", "フェザーリング", 1000010000, 1074082000, 1000000200, 1088068000, 1002001000));
    map.Add(RingId::FEATHERRINGZ, EquipmentParamData(EquipPartId::RING, 1020014013, "Feather ring Z", "フェザーリングZ", 1000020000, 1076000000, 1000001000, 1033088068, 1001006003));
    map.Add(RingId::GRAVITYRING, EquipmentParamData(EquipPartId::RING, 1010015001, "Gravity ring", "グラビティリング", 1000010000, 1064024000, 1000000200, 1053068000, 1001001000));
    map.Add(RingId::GRAVITYRINGZ, EquipmentParamData(EquipPartId::RING, 1021015001, "Gravity ring Z", "グラビティリングZ", 1000020000, 1068028000, 1000001000, 1034053068, 1001003003));
    // Rows stand in display order, not identifier order: this ring has id 6 but follows id 10.
    // Moving a row changes its place in the lists and the collection book, while its id stays the
    // same.
    map.Add(RingId::RECOVERYRING, EquipmentParamData(EquipPartId::RING, 1006008007, "Recovery ring", "リカバリーリング", 1000010000, 1054012000, 1000000200, 1007068000, 1001001000));
    map.Add(RingId::RECOVERYRINGZ, EquipmentParamData(EquipPartId::RING, 1017008007, "Recovery ring Z", "リカバリーリングZ", 1000020000, 1056000000, 1000001000, 1036007068, 1001003003));
    map.Add(RingId::SPRINGRING, EquipmentParamData(EquipPartId::RING, 1011017016, "Spring ring", "スプリングリング", 1000010000, 1074082000, 1000000200, 1038068000, 1001001000));
    map.Add(RingId::SPRINGRINGZ, EquipmentParamData(EquipPartId::RING, 1022017016, "Spring ring Z", "スプリングリングZ", 1000020000, 1076000000, 1000001000, 1037038068, 1001003003));
    map.Add(RingId::WINGRING, EquipmentParamData(EquipPartId::RING, 1012019018, "Wing ring", "ウイングリング", 1000001000, 1084072000, 1000000200, 1018068000, 1001001000));
    map.Add(RingId::WINGRINGZ, EquipmentParamData(EquipPartId::RING, 1023019018, "Wing ring Z", "ウイングリングZ", 1000002000, 1086000000, 1000001000, 1047018068, 1001003003));
    // Up to here a Z id is the plain id plus 11, as in 12 and 23; from this pair on it is the next
    // number, 24 and 25. The capability goes from 20 to 30 in this pair, where the other pairs
    // double it.
    map.Add(RingId::PROPELLERRING, EquipmentParamData(EquipPartId::RING, 1024021020, "Propeller ring", "プロペラリング", 1000020000, 1224072000, 1000000200, 1065068000, 1001001000));
    map.Add(RingId::PROPELLERRINGZ, EquipmentParamData(EquipPartId::RING, 1025021020, "Propeller ring Z", "プロペラリングZ", 1000030000, 1226000000, 1000001000, 1035065068, 1001003003));
    map.Add(RingId::REFLECTRING, EquipmentParamData(EquipPartId::RING, 1026023022, "Reflect ring", "リフレクトリング", 1000025000, 1244012000, 1000000200, 1041068000, 1001001000));
    map.Add(RingId::REFLECTRINGZ, EquipmentParamData(EquipPartId::RING, 1027023022, "Reflect ring Z", "リフレクトリングZ", 1000050000, 1246000000, 1000001000, 1034041068, 1001003003));
    map.Add(RingId::BATTLERING, EquipmentParamData(EquipPartId::RING, 1028025024, "Battle ring", "バトルリング", 1000005000, 1254011051, 1000000200, 1092068000, 1001001000));
    map.Add(RingId::BATTLERINGZ, EquipmentParamData(EquipPartId::RING, 1029025024, "Battle ring Z", "バトルリングZ", 1000010000, 1256000000, 1000001000, 1033092068, 1001003003));
    return map;
}
