// SPDX-License-Identifier: MIT
#include "server/RankingService.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>

#include <nlohmann/json.hpp>

#include "net/PlayerName.h"
#include "net/RequestSignature.h"
#include "server/RankingScoreCheck.h"
#include "server/ServerLog.h"
#include "server/SqlConnection.h"

namespace tkserver {

using nlohmann::json;

namespace {

// Answers the ranking's HTTP API. Handle checks the application key, the timestamp and the
// signature before it looks at the path, then passes the request on to create, update or find.
// Create and update share ReadUploadBody, which validates a body and sets apart the keys a client
// may not freely write. Find turns the query string into a RankingQuery and writes the records by
// hand, masking the identity of those the requester does not own. Requests that could probe for
// other players' pairs or objects draw on the shared ration mGuesses.
ApiResponse Error(int status, const std::string& message) {
    // Status 404 gives the code "E404001".
    std::string code = "E";
    code += std::to_string(status);
    code += "001";
    json body = {{"code", code}, {"error", message}};
    // Messages may echo client text cut at 40 bytes, which can split a UTF-8 character. The
    // replace handler substitutes such bytes, where the default one would throw.
    return {status, body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

ApiResponse TooManyTries() { return Error(429, "too many tries, wait a minute"); }

std::string PairKey(long long uuid1, long long uuid2) { return std::to_string(uuid1) + ":" + std::to_string(uuid2); }

// An absent header reads as an empty string, so callers need no separate case for it. Names are
// passed in lower case.
std::string Header(const ApiRequest& r, const char* name) {
    auto it = r.headers.find(name);
    return it == r.headers.end() ? std::string() : it->second;
}

// Accepts digits only: a sign, a space or an empty text fails. out is written only on success, so
// a caller's default survives a failure.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty() || text.size() > 19) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < min || v > max) return false;
    out = v;
    return true;
}

// Decodes %XX and nothing else; a '+' stays a plus. An escape cut short fails: in "%4" the second
// digit would lie past the end.
bool PercentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size() || !std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(in[i + 2])))
            return false;
        out += static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return true;
}

// A JSON value as a key's value, or false when the type does not fit.
bool ReadKeyValue(const json& v, KeyType type, KeyValue& out) {
    switch (type) {
        case KeyType::Bool:
            if (!v.is_boolean()) return false;
            out = v.get<bool>() ? 1LL : 0LL;
            return true;
        case KeyType::String:
            if (!v.is_string()) return false;
            out = v.get<std::string>();
            return true;
        case KeyType::Int:
            // The JSON library parses 5 as unsigned and -5 as signed, and is_number_integer is
            // true for both, so the two cases are told apart here. A number with a fraction or
            // exponent, such as 1.0, is neither and is refused.
            if (v.is_number_integer() && !v.is_number_unsigned()) {
                long long i = v.get<long long>();
                if (i < INT_MIN || i > INT_MAX) return false;
                out = i;
                return true;
            }
            if (v.is_number_unsigned()) {
                unsigned long long u = v.get<unsigned long long>();
                // Compared while still unsigned: a value above the signed range could turn
                // negative in the cast and pass.
                if (u > static_cast<unsigned long long>(INT_MAX)) return false;
                out = static_cast<long long>(u);
                return true;
            }
            return false;
    }
    return false;
}

// Checks the shape only, four digits, two and two with slashes between them, not whether the day
// exists.
bool IsDateText(const std::string& s) {
    if (s.size() != 10 || s[4] != '/' || s[7] != '/') return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i == 4 || i == 7) continue;
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return true;
}

// Reads a create or update body into record: every upload key must be
// there; uuid1, uuid2, ng_flg and penalty_level are taken into `fixed` for
// the caller to check. Returns an error response, or status 0.
ApiResponse ReadUploadBody(const std::string& body, RankingRecord& record, std::map<int, KeyValue>& fixed) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line turns into a 400.
    json doc = json::parse(body, nullptr, false);
    if (doc.is_discarded()) return Error(400, "the body is not valid JSON");
    if (!doc.is_object()) return Error(400, "the body must be a JSON object");
    std::set<int> seen;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        int key = FindRankingKey(it.key());
        if (key < 0) return Error(400, "unknown key: " + it.key().substr(0, 40));
        const RankingKey& k = RANKING_KEYS[static_cast<size_t>(key)];
        KeyValue value;
        if (!ReadKeyValue(it.value(), k.type, value)) return Error(400, std::string("wrong type for ") + k.name);
        seen.insert(key);
        // Creation and Operator keys never reach record here. It keeps their empty values, and the
        // caller decides from fixed whether they are acceptable.
        if (k.writer == KeyWriter::Upload) {
            record.values[static_cast<size_t>(key)] = value;
        } else {
            fixed[key] = value;
        }
    }
    for (int i = 0; i < KEY_COUNT; ++i) {
        const RankingKey& k = RANKING_KEYS[static_cast<size_t>(i)];
        // Without this test a missing key would pass unnoticed, because record began with 0 or an
        // empty text in its place.
        if (k.writer == KeyWriter::Upload && !seen.count(i)) return Error(400, std::string("missing key: ") + k.name);
        // Negatives are refused here and not in ReadKeyValue, which also reads the conditions of a
        // search.
        if (k.writer == KeyWriter::Upload && k.type == KeyType::Int && record.Int(i) < 0)
            return Error(400, std::string("negative value for ") + k.name);
    }
    const std::string& name = std::get<std::string>(record.values[K_NAME]);
    if (!IsPlainName(name)) return Error(400, "the name must be plain text of at most 16 characters");
    if (!IsDateText(std::get<std::string>(record.values[FindRankingKey("upd_date")])))
        return Error(400, "upd_date must be yyyy/MM/dd");
    // Comes last because it needs all three numbers, which the loop above has shown to be present
    // and not negative.
    if (!RankingScoreMatchesEquipment(record.Int(K_SCORE), record.Int(K_EQUIP_INFO_1), record.Int(K_EQUIP_INFO_2)))
        return Error(400, "the score does not match the uploaded equipment");
    return {0, ""};
}

// A JSON string as nlohmann's dump writes it (UTF-8 kept as it is, control
// characters escaped), with each byte that is not part of valid UTF-8
// replaced by U+FFFD.
void AppendJsonString(std::string& out, const std::string& s) {
    static const char* HEX = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += HEX[c >> 4];
                        out += HEX[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // The length of the sequence c starts, and the range of its second byte.
        size_t len = 0;
        // The second byte's range is narrowed for four lead bytes: after E0 and F0 to shut out
        // overlong forms, after ED to shut out surrogates, and after F4 to stay within U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // len stays 0 for a byte that cannot start a sequence, such as a lone continuation byte or
        // C0. The size test catches a sequence cut off by the end of the string.
        bool valid = len > 0 && i + len <= s.size();
        for (size_t k = 1; valid && k < len; ++k) {
            unsigned char b = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) valid = false;
        }
        if (valid) {
            out.append(s, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so a valid character after a broken sequence is kept: E2
            // 82 41 gives two replacement characters and then "A".
            ++i;
        }
    }
    out += '"';
}

// The fields of a record as the client reads them, in the order of their
// names (as a JSON object of the library wrote them before): the keys, and
// objectId, createDate and updateDate.
constexpr int F_OBJECT_ID = KEY_COUNT, F_CREATE_DATE = KEY_COUNT + 1, F_UPDATE_DATE = KEY_COUNT + 2;
// Sorted once, on first use, and shared from then on. Fields are numbers: a key's index, or one of
// the three F_ values past the last key. A further field needs a case in nameOf, which would
// otherwise read beyond the table, and one in AppendRecordJson.
const std::vector<int>& FieldOrder() {
    static const std::vector<int> order = [] {
        auto nameOf = [](int f) -> std::string {
            if (f == F_OBJECT_ID) return "objectId";
            if (f == F_CREATE_DATE) return "createDate";
            if (f == F_UPDATE_DATE) return "updateDate";
            return RANKING_KEYS[static_cast<size_t>(f)].name;
        };
        std::vector<int> fields;
        for (int f = 0; f < KEY_COUNT + 3; ++f) fields.push_back(f);
        // Plain byte order of the names, so createDate comes after colosseum_time_combo and before
        // eng_flg.
        std::sort(fields.begin(), fields.end(), [&](int a, int b) { return nameOf(a) < nameOf(b); });
        return fields;
    }();
    return order;
}

// Appends one record as the requester uuid1:uuid2 may see it. An installation that sends 0 as its
// uuid1 owns no record, whatever the record holds.
void AppendRecordJson(std::string& out, const RankingRecord& r, long long uuid1, long long uuid2) {
    bool own = uuid1 != 0 && r.Int(K_UUID1) == uuid1 && r.Int(K_UUID2) == uuid2;
    out += '{';
    bool first = true;
    auto name = [&](const char* n) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += n;
        out += "\":";
    };
    for (int f : FieldOrder()) {
        if (f == F_OBJECT_ID) {
            // Skipped before name() runs, so that no stray comma is written. The objectId is the
            // handle for updates, which only the owner needs.
            if (!own) continue;
            name("objectId");
            AppendJsonString(out, r.objectId);
        } else if (f == F_CREATE_DATE) {
            name("createDate");
            AppendJsonString(out, FormatStampMs(r.createMs));
        } else if (f == F_UPDATE_DATE) {
            name("updateDate");
            AppendJsonString(out, FormatStampMs(r.updateMs));
        } else if (!own && f == K_UUID1) {
            // Another installation's pair proves ownership of its record: it
            // never leaves the server. The public id stands in for it.
            name("uuid1");
            out += std::to_string(r.publicId);
        } else if (!own && f == K_UUID2) {
            name("uuid2");
            out += '0';
        } else {
            const RankingKey& k = RANKING_KEYS[static_cast<size_t>(f)];
            const KeyValue& v = r.values[static_cast<size_t>(f)];
            name(k.name);
            if (k.type == KeyType::String) {
                AppendJsonString(out, std::get<std::string>(v));
            } else if (k.type == KeyType::Bool) {
                // Bools are stored as 0 or 1 but leave as JSON booleans, matching what
                // ReadKeyValue accepts for them.
                out += std::get<long long>(v) != 0 ? "true" : "false";
            } else {
                out += std::to_string(std::get<long long>(v));
            }
        }
    }
    out += '}';
}

}  // namespace

bool IsPlainName(const std::string& name) {
    // The game's own rule: the store binds every value, so punctuation is
    // plain text; control and invisible characters and long names are not.
    return tknet::IsPlainName(name, static_cast<size_t>(RankingService::MAX_NAME_CHARS));
}

RankingService::RankingService(RankingStore& store, ServiceKeys keys, int guessesPerMinute)
    : mStore(store), mKeys(std::move(keys)), mGuesses(guessesPerMinute), mNowMs([] {
          // Wall-clock time, since it is compared with the timestamps clients sign and is stored
          // as the records' dates. The methods here read the time through mNowMs.
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }) {}

ApiResponse RankingService::Handle(const ApiRequest& request) {
    try {
        // Who is asking, and whether they hold the keys.
        if (!SignaturesEqual(Header(request, "x-tocklark-application-key"), mKeys.appKey))
            return Error(401, "wrong application key");
        std::string stamp = Header(request, "x-tocklark-timestamp");
        long long stampSeconds = 0;
        if (!ParseRequestTimestamp(stamp, stampSeconds)) return Error(401, "missing or malformed timestamp");
        long long nowSeconds = mNowMs() / 1000;
        // The window is open to both sides, so a client's clock may run behind or ahead by the
        // same amount.
        if (stampSeconds < nowSeconds - MAX_CLOCK_SKEW_SECONDS || stampSeconds > nowSeconds + MAX_CLOCK_SKEW_SECONDS)
            return Error(401, "the timestamp is too far from the server's time");
        // Refused before the hash below has to run over the whole body.
        if (request.body.size() > MAX_BODY_BYTES) return Error(413, "the body is too large");
        // The signature covers the body (by its hash) and the installation
        // header, so neither can be swapped in a captured request.
        std::string bodyHash = BodySha256(request.body);
        // The hash header is optional. The signature is checked against the hash computed here, so
        // leaving the header out does not unbind the body.
        auto sentHash = request.headers.find("x-tocklark-body-sha256");
        if (sentHash != request.headers.end() && sentHash->second != bodyHash)
            return Error(400, "the body does not match X-Tocklark-Body-SHA256");
        std::string installation = Header(request, "x-tocklark-installation");
        std::string expected = SignRequest(mKeys.clientKey, request.method, request.path,
                                           CanonicalQueryFromRaw(request.rawQuery), stamp, installation, bodyHash);
        if (!SignaturesEqual(Header(request, "x-tocklark-signature"), expected)) return Error(401, "wrong signature");

        // Read only after the signature has matched, so the pair is one the client signed. uuid1
        // may be 0, for an installation that has none yet, but uuid2 must be at least 1.
        // HandleCreate depends on that difference.
        size_t colon = installation.find(':');
        long long uuid1 = 0, uuid2 = 0;
        if (colon == std::string::npos || !ParseInt(installation.substr(0, colon), 0, INT_MAX, uuid1) ||
            !ParseInt(installation.substr(colon + 1), 1, INT_MAX, uuid2))
            return Error(400, "X-Tocklark-Installation must be UUID1:UUID2");

        static const std::string PREFIX = "/1/classes/";
        // rfind with position 0 tests only the start of the path.
        if (request.path.rfind(PREFIX, 0) != 0) return Error(404, "no such path");
        std::string rest = request.path.substr(PREFIX.size());
        size_t slash = rest.find('/');
        std::string className = rest.substr(0, slash);
        std::string objectId = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        if (className != RANKING_DATA_CLASS) return Error(404, "no such class");
        // A trailing slash counts as an object path with an empty id and gets 404 instead of
        // falling through to the class.
        if (slash != std::string::npos) {
            if (objectId.empty() || objectId.size() > 64 || objectId.find('/') != std::string::npos)
                return Error(404, "no such object");
            if (request.method != "PUT") return Error(405, "objects take PUT");
            return HandleUpdate(request, objectId, uuid1, uuid2, stampSeconds);
        }
        if (request.method == "POST") return HandleCreate(request, uuid1, uuid2, stampSeconds);
        if (request.method == "GET") return HandleFind(request, uuid1, uuid2);
        return Error(405, "the class takes GET and POST");
    } catch (const NeedsStore&) {
        // Passed on to the caller of Handle, not answered. It has its own handler ahead of the
        // general one so that it cannot end up as a 500.
        throw;
    } catch (const StoreUnavailable& e) {
        // An outage is expected to pass, so it is logged at debug level and answered with 503.
        // Other failures below are logged as errors and answered with 500. In both cases the cause
        // goes to the log and not to the client.
        ServerLog::Write(ServerLog::Level::Debug, "store_unavailable", {{"cause", e.what()}});
        return Error(503, "the ranking is unavailable for a moment, try again");
    } catch (const std::exception& e) {
        ServerLog::Write(ServerLog::Level::Error, "store_failed", {{"cause", e.what()}});
        return Error(500, "the store failed");
    }
}

ApiResponse RankingService::HandleCreate(const ApiRequest& request, long long uuid1, long long uuid2,
                                         long long stampSeconds) {
    // One reading of the clock serves both the store and the guess ration.
    long long now = mNowMs();
    RankingRecord record = EmptyRankingRecord();
    record.updateStamp = stampSeconds;
    std::map<int, KeyValue> fixed;
    ApiResponse bad = ReadUploadBody(request.body, record, fixed);
    if (bad.status) return bad;
    // ReadUploadBody does not insist on these two, because an update may leave them out.
    if (!fixed.count(K_UUID1) || !fixed.count(K_UUID2)) return Error(400, "a new record needs uuid1 and uuid2");
    long long newUuid1 = std::get<long long>(fixed[K_UUID1]);
    long long newUuid2 = std::get<long long>(fixed[K_UUID2]);
    if (newUuid1 < 1000000000LL || newUuid2 < 1) return Error(400, "uuid1 must be at least 1000000000, uuid2 positive");
    // A false or 0 is let through, so a client may send the complete record as long as it claims
    // nothing for itself.
    if (fixed.count(K_NG_FLG) && std::get<long long>(fixed[K_NG_FLG]) != 0)
        return Error(403, "ng_flg is set by the operators");
    if (fixed.count(K_PENALTY_LEVEL) && std::get<long long>(fixed[K_PENALTY_LEVEL]) != 0)
        return Error(403, "penalty_level is set by the operators");
    // The body's pair must be the signed one, except that a header uuid1 of 0 leaves the first
    // half open. Header 0:77 may create 1000000005:77, while header 1000000009:77 may not.
    if (newUuid2 != uuid2 || (uuid1 != 0 && uuid1 != newUuid1))
        return Error(403, "a record is created with the requester's own pair");
    record.values[K_UUID1] = newUuid1;
    record.values[K_UUID2] = newUuid2;
    // Create also fills in the objectId and createMs that the reply reads from record below.
    if (mStore.Create(record, now) == CreateOutcome::PairTaken) {
        // The 409 reveals that a pair exists, so each such answer costs a guess. Once the ration
        // is spent the client gets 429 and learns nothing.
        if (!mGuesses.TryTake(request.remoteAddr, PairKey(uuid1, uuid2), now)) return TooManyTries();
        return Error(409, "that pair is taken");
    }
    json out = {{"objectId", record.objectId}, {"createDate", FormatStampMs(record.createMs)}};
    return {201, out.dump()};
}

ApiResponse RankingService::HandleUpdate(const ApiRequest& request, const std::string& objectId, long long uuid1,
                                         long long uuid2, long long stampSeconds) {
    long long now = mNowMs();
    const std::string pair = PairKey(uuid1, uuid2);
    RankingRecord record = EmptyRankingRecord();
    record.updateStamp = stampSeconds;
    std::map<int, KeyValue> fixed;
    ApiResponse bad = ReadUploadBody(request.body, record, fixed);
    if (bad.status) return bad;
    // Read first, so that ownership and the fixed keys can be checked against what is stored
    // before anything is written.
    std::optional<RankingRecord> stored = mStore.Get(objectId);
    if (!stored) {
        // An unknown id costs a guess just like another player's record does, so ids cannot be
        // tried without limit.
        if (!mGuesses.TryTake(request.remoteAddr, pair, now)) return TooManyTries();
        return Error(404, "no such object");
    }
    // Another's record: a guess, and nothing more is said about the record.
    if (stored->Int(K_UUID1) != uuid1 || stored->Int(K_UUID2) != uuid2) {
        if (!mGuesses.TryTake(request.remoteAddr, pair, now)) return TooManyTries();
        return Error(403, "only the record's own installation may update it");
    }
    // The keys that are not the client's to change may come along unchanged.
    for (const auto& [key, value] : fixed) {
        // Compares with the stored value: sending ng_flg as false passes while the record holds 0
        // and is refused once it holds 1.
        if (value != stored->values[static_cast<size_t>(key)]) {
            if (key == K_NG_FLG || key == K_PENALTY_LEVEL)
                return Error(403, std::string(RANKING_KEYS[static_cast<size_t>(key)].name) + " is set by the operators");
            return Error(403, "the identity pair of a record never changes");
        }
    }
    // The record may have changed since Get, so the pair goes along and the store's own outcome
    // decides. record still holds empty values for the Creation and Operator keys, which must not
    // be taken as new values for the row.
    switch (mStore.Update(objectId, uuid1, uuid2, record, now)) {
        case UpdateOutcome::NotFound:
            // Deleted meanwhile.
            return Error(404, "no such object");
        case UpdateOutcome::NotOwner:
            return Error(403, "only the record's own installation may update it");
        case UpdateOutcome::Hidden:
            return Error(403, "the record is hidden");
        // The stored record carries a later signed time than this request, so an upload that was
        // delayed on its way cannot overwrite a newer one.
        case UpdateOutcome::Stale:
            return Error(409, "the record holds a newer upload");
        case UpdateOutcome::Updated:
            break;
    }
    json out = {{"updateDate", FormatStampMs(record.updateMs)}};
    return {200, out.dump(-1, ' ', false, json::error_handler_t::replace)};
}

ApiResponse RankingService::HandleFind(const ApiRequest& request, long long uuid1, long long uuid2) {
    std::map<std::string, std::string> params;
    size_t start = 0;
    const std::string& raw = request.rawQuery;
    while (start < raw.size()) {
        size_t end = raw.find('&', start);
        if (end == std::string::npos) end = raw.size();
        std::string part = raw.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        // Split at '&' and '=' before decoding, so an encoded %26 or %3D stays part of the value.
        // A part without '=' has an empty value.
        size_t eq = part.find('=');
        std::string key, value;
        if (!PercentDecode(part.substr(0, eq), key) ||
            !PercentDecode(eq == std::string::npos ? "" : part.substr(eq + 1), value))
            return Error(400, "malformed query");
        if (key != "where" && key != "order" && key != "limit" && key != "skip" && key != "count")
            return Error(400, "unknown query parameter: " + key.substr(0, 40));
        // emplace does not replace an existing entry, so a second "limit" is an error and not a
        // silent choice between the two.
        if (!params.emplace(key, value).second) return Error(400, "repeated query parameter: " + key);
    }

    RankingQuery query;
    long long limit = MAX_LIMIT;
    // A limit of 0 is valid and serves a client that wants only the count. Without the parameter
    // the maximum applies.
    if (params.count("limit") && !ParseInt(params["limit"], 0, MAX_LIMIT, limit))
        return Error(400, "limit must be 0 to 100");
    query.limit = static_cast<int>(limit);
    if (params.count("skip") && !ParseInt(params["skip"], 0, MAX_SKIP, query.skip))
        return Error(400, "skip must be 0 to 10000000");
    bool withCount = false;
    if (params.count("count")) {
        if (params["count"] != "1") return Error(400, "count must be 1");
        withCount = true;
    }
    if (params.count("order")) {
        const std::string& order = params["order"];
        // Both spellings set the same flag. An empty order is accepted and leaves it unset.
        if (order == "-score,-updateDate" || order == "-score") {
            query.orderByScore = true;
        } else if (!order.empty()) {
            return Error(400, "order must be -score,-updateDate");
        }
    }

    bool asksPair = false;
    long long askedUuid1 = 0, askedUuid2 = 0;
    if (params.count("where")) {
        json where = json::parse(params["where"], nullptr, false);
        if (where.is_discarded() || !where.is_object()) return Error(400, "where must be a JSON object");
        // Counts keys only. One key may carry both $gte and $lte and so add two conditions, which
        // is why the finished list is measured again below.
        if (where.size() > static_cast<size_t>(MAX_CONDITIONS)) return Error(400, "too many conditions");
        int pairKeys = 0;
        for (auto it = where.begin(); it != where.end(); ++it) {
            int key = FindRankingKey(it.key());
            if (key < 0) return Error(400, "unknown key: " + it.key().substr(0, 40));
            const RankingKey& k = RANKING_KEYS[static_cast<size_t>(key)];
            const json& cond = it.value();
            if (cond.is_object()) {
                // Ranges on half of a pair would let a client close in on another player's number
                // step by step.
                if (key == K_UUID1 || key == K_UUID2) return Error(400, "identity halves are matched by equality only");
                if (cond.empty()) return Error(400, "an empty condition");
                for (auto op = cond.begin(); op != cond.end(); ++op) {
                    RankingCondition c;
                    c.key = key;
                    if (op.key() == "$lte") {
                        c.op = RankingCondition::Op::Lte;
                    } else if (op.key() == "$gte") {
                        c.op = RankingCondition::Op::Gte;
                    } else {
                        return Error(400, "unknown operator: " + op.key().substr(0, 40));
                    }
                    // Ranges are for integer keys only, so {"name": {"$gte": 1}} gets a 400 even
                    // though the operator is known.
                    if (k.type != KeyType::Int || !ReadKeyValue(op.value(), KeyType::Int, c.value))
                        return Error(400, std::string("wrong type for ") + k.name);
                    query.where.push_back(c);
                }
            } else {
                RankingCondition c;
                c.key = key;
                if (!ReadKeyValue(cond, k.type, c.value)) return Error(400, std::string("wrong type for ") + k.name);
                if (key == K_UUID1) askedUuid1 = std::get<long long>(c.value);
                if (key == K_UUID2) askedUuid2 = std::get<long long>(c.value);
                if (key == K_UUID1 || key == K_UUID2) ++pairKeys;
                query.where.push_back(c);
            }
        }
        // One half alone would search for the other, so both must be given or neither.
        if (pairKeys == 1) return Error(400, "uuid1 and uuid2 are matched together");
        asksPair = pairKeys == 2;
    }
    if (query.where.size() > static_cast<size_t>(MAX_CONDITIONS)) return Error(400, "too many conditions");

    // Asking after a pair that is not one's own is a guess, and guesses are rationed.
    if (asksPair && (askedUuid1 != uuid1 || askedUuid2 != uuid2)) {
        // Taken once, where the answer is read.
        MemoryOnlyScope::RequireStore();
        // Charged before the search, so the cost is the same whether or not the pair exists. The
        // requester's own pair is free.
        if (!mGuesses.TryTake(request.remoteAddr, PairKey(uuid1, uuid2), mNowMs())) return TooManyTries();
    }

    // A hidden record leaves every list and count, whatever the query asks;
    // only its own installation, asking after its own pair, still finds it
    // (and so knows that it has a record and makes no second one).
    bool ownPair = asksPair && askedUuid1 == uuid1 && askedUuid2 == uuid2;
    bool nothingVisible = false;
    if (!ownPair) {
        bool hasNg = false;
        for (const RankingCondition& c : query.where) {
            if (c.key != K_NG_FLG) continue;
            hasNg = true;
            // Asking for hidden records gets an empty list and a count of 0 without a call to the
            // store, the same as if there were none.
            if (std::get<long long>(c.value) != 0) nothingVisible = true;
        }
        // Added after the size check, so the list may exceed MAX_CONDITIONS by this one entry. A
        // client that already asked for ng_flg false needs no second condition.
        if (!hasNg) query.where.push_back({K_NG_FLG, RankingCondition::Op::Eq, 0LL});
    }

    // Written by hand: the library's objects are maps, and building ten
    // records of 26 keys through them was a good part of a list's cost.
    std::string out = "{";
    std::vector<RankingRecord> found;
    long long count = 0;
    if (!nothingVisible) {
        // Find and Count are two separate calls, so an upload between them can make the count
        // differ from the list.
        if (query.limit > 0) found = mStore.Find(query);
        if (withCount) count = mStore.Count(query);
    }
    if (withCount) {
        out += "\"count\":";
        out += std::to_string(count);
        out += ',';
    }
    out += "\"results\":[";
    for (size_t i = 0; i < found.size(); ++i) {
        if (i) out += ',';
        // The requester's pair goes along for each record, because one list can hold both their
        // own record and those of others.
        AppendRecordJson(out, found[i], uuid1, uuid2);
    }
    out += "]}";
    return {200, std::move(out)};
}

}  // namespace tkserver
