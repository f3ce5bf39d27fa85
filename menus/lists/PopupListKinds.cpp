// SPDX-License-Identifier: MIT
// The lookup of the list kinds by type, from the table of PopupListKinds.h.
#include "menus/lists/PopupListKinds.h"

#include "menus/lists/PopupListKind.h"

#include <utility>

#define POPUP_LIST_KIND_DECLARE(name, value, kind) extern const PopupListKind kind;
POPUP_LIST_KINDS(POPUP_LIST_KIND_DECLARE)
#undef POPUP_LIST_KIND_DECLARE

const PopupListKind* FindPopupListKind(int listType) {
#define POPUP_LIST_KIND_ENTRY(name, value, kind) {value, &kind},
    static const std::pair<int, const PopupListKind*> kTable[] = {POPUP_LIST_KINDS(POPUP_LIST_KIND_ENTRY)};
#undef POPUP_LIST_KIND_ENTRY
    for (const auto& [type, kind] : kTable)
        if (type == listType) return kind;
    return nullptr;
}
