#pragma once
#include <map>
#include <string>

// The signature every ranking request carries: base64 of HMAC-SHA256, keyed
// with the client key, over "METHOD\nPATH\nQUERY\nTIMESTAMP".
std::string SignRequest(const std::string& clientKey, const std::string& method, const std::string& path,
                        const std::string& sortedQuery, const std::string& timestamp);

// The query as signed and sent: key=value pairs sorted by key, each part
// percent-encoded (unreserved characters kept), joined by '&'; empty when
// there are none.
std::string CanonicalQuery(const std::map<std::string, std::string>& params);
