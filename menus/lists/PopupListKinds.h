// SPDX-License-Identifier: MIT
#pragma once

// The kinds of the general list, one line each: the kind's name among the
// list's types (PopupGeneralButtonList::LIST_TYPE), its value, and the
// PopupListKind that serves it, defined in menus/lists/<kind>.cpp.
#define POPUP_LIST_KINDS(KIND)                          \
    KIND(SELECT_QUEST_RANK, 1, QuestRankList)           \
    KIND(SELECT_QUEST_STAGE, 2, QuestStageList)         \
    KIND(SELECT_EQUIP_SET, 3, EquipSetList)             \
    KIND(SELECT_EQUIPMENT, 4, EquipmentList)            \
    KIND(SELECT_CREATE, 5, CreateList)                  \
    KIND(SELECT_UPGRADE, 6, UpgradeList)                \
    KIND(SELECT_SHOP, 7, ShopList)                      \
    KIND(SELECT_COLLECTION, 8, CollectionIndexList)     \
    KIND(COLLECTION_EQUIPMENT, 9, EquipmentBookList)    \
    KIND(COLLECTION_MONSTER, 10, MonsterBookList)       \
    KIND(COLLECTION_EXTENSION, 11, ExtensionBookList)   \
    /* a new kind: one line above this one */
