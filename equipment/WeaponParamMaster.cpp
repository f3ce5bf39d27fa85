#include "equipment/WeaponParamMaster.h"

namespace {
struct Table {
    std::map<WeaponId::ID, WeaponParamData> map;
    std::vector<WeaponId::ID> order;
    void Add(WeaponId::ID id, WeaponParamData d) {
        order.push_back(id);
        map.emplace(id, std::move(d));
    }
};

const Table& GetTable() {
    static const Table table = [] {
        Table t;
        t.Add(WeaponId::ZERO, WeaponParamData(1000000000, "-", "ー", 1000000050, 1000000000, 1000000000, 1000000000,
                                              1000000000, 1000000000, 1500040800, 1000000000, 0, 1000000000, 0,
                                              1000000000, 0, 1000000000, 0, 1000000000, 0));
        t.Add(WeaponId::HAND, WeaponParamData(1001001001, "Hand", "すで", 1000005050, 1000000000, 1001000000,
                                              1000000000, 1000000000, 1100015000, 1500040400, 1017405090, 0,
                                              1015524100, 0, 1024026000, 1036024100, 1042036000, 1035040100,
                                              1056100950, 0));
        t.Add(WeaponId::ARROW, WeaponParamData(1002002002, "Arrow", "矢", 1000001065, 1000000000, 1002000000,
                                               1000000000, 1000000000, 1700014000, 1502030800, 1015005100, 0,
                                               1014018100, 0, 1024028000, 1035024100, 1065016100, 1035028060,
                                               1074030070, 1084061022));
        t.Add(WeaponId::WOODSWORD,
              WeaponParamData(1003003003, "Wood sword", "木刀", 1000020110, 1014024000, 1000000050, 1023000000,
                              1001000000, 1200015000, 1500041000, 1151311010, 0, 1014018100, 0, 1023028000,
                              1156462210, 1044034000, 1157372610, 1056120800, 1159261010));
        t.Add(WeaponId::DAGGER, WeaponParamData(1032032032, "Dagger", "ダガー", 1000024080, 1114063072, 1000000080,
                                                1027022082, 1001001001, 1300214000, 1500050800, 1016010110, 0,
                                                1014026110, 0, 1024032000, 1035026100, 1057241102, 1035034100,
                                                1057161102, 1084061622));
        t.Add(WeaponId::LONGSPEAR,
              WeaponParamData(1048048048, "Long spear", "ロングスピア", 1000032180, 1125013000, 1000000085,
                              1027023004, 1001001001, 1400514000, 1507050900, 1016005110, 1016005080, 1014020110,
                              1014018090, 1024026000, 1035020100, 1065022100, 1035024060, 1084101040,
                              1084061022));
        t.Add(WeaponId::WOODHAMMER,
              WeaponParamData(1068068068, "Wood hammer", "木槌", 1000045210, 1135013000, 1000000085, 1023004000,
                              1003001000, 1501215000, 1505110700, 1094100900, 1014020090, 1093141000, 0,
                              1023022000, 1024016000, 1124200000, 1032018060, 1083121030, 1083051020));
        t.Add(WeaponId::STAFF, WeaponParamData(1080080080, "Staff", "杖", 1000025100, 1144054222, 1000000090,
                                               1023022004, 1002001001, 1600015000, 1500040900, 1014020090, 0,
                                               1013020100, 0, 1192600845, 1192440835, 1191441435, 1191441435,
                                               1142322243, 1142422147));
        t.Add(WeaponId::WOODBOW,
              WeaponParamData(1096096096, "Wood bow", "ウッドボウ", 1000030080, 1154042000, 1000000080, 1020023000,
                              1002002000, 1700814000, 1500031000, 1134050000, 1134050000, 1134050000, 1134050000,
                              1134052500, 1134050000, 1074024110, 1134050000, 1074010100, 1134050000));
        t.Add(WeaponId::LONGSWORD,
              WeaponParamData(1026026026, "Long sword", "ロングソード", 1000060190, 1105012022, 1016000155,
                              1026027004, 1002002002, 1200614000, 1502040900, 1094100900, 0, 1094151000, 0,
                              1024025000, 1024024000, 1044032000, 1034026060, 1056140800, 1183061000));
        t.Add(WeaponId::FIREROD,
              WeaponParamData(1081081081, "Fire rod", "ファイアロッド", 1000045094, 1036143000, 1080000150,
                              1067024056, 1003002001, 1612015000, 1504050600, 1015010090, 0, 1014018100,
                              1193561345, 1143600845, 1143440835, 1045032000, 1142430845, 1190321034,
                              1190420845));
        return t;
    }();
    return table;
}
} // namespace

const std::map<WeaponId::ID, WeaponParamData>& WeaponParamMaster::GetParamMap() { return GetTable().map; }
const std::vector<WeaponId::ID>& WeaponParamMaster::GetRowOrder() { return GetTable().order; }

bool WeaponParamMaster::HasParam(int id) {
    return GetTable().map.count(static_cast<WeaponId::ID>(id)) > 0;
}

const WeaponParamData& WeaponParamMaster::GetParam(int id) {
    const auto& m = GetTable().map;
    auto it = m.find(static_cast<WeaponId::ID>(id));
    return it == m.end() ? m.at(WeaponId::ZERO) : it->second;
}

const WeaponParamData& WeaponParamMaster::SearchParam(const std::string& name) {
    const Table& t = GetTable();
    for (WeaponId::ID id : t.order) {
        const WeaponParamData& d = t.map.at(id);
        if (d.mNameEng == name || d.mNameJpn == name) return d;
    }
    return t.map.at(WeaponId::ZERO);
}
