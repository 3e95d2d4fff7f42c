#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace fb {

// The one exception type of the database boundary: the server's formatted text plus the ISC codes
// (isc_arg_gds entries of the status vector) so callers can tell failures apart.
class Error : public std::runtime_error
{
public:
    Error(const QString &text, std::vector<intptr_t> codes = {});

    QString text() const { return m_text; }
    const std::vector<intptr_t> &codes() const { return m_codes; }
    bool hasCode(intptr_t code) const;
    // Another transaction held or changed the rows (deadlock, update conflict, lock conflict or
    // time-out): the statement may succeed when run again after that transaction ended.
    bool isConcurrencyConflict() const;
    // The embedded engine found the database file held by an engine of another mode (one in
    // SuperServer mode opens it for its process alone).
    bool isDatabaseInUseElsewhere() const;
    // The operation was cancelled (Attachment::cancelOperation).
    bool isCancelled() const;

private:
    QString m_text;
    std::vector<intptr_t> m_codes;
};

} // namespace fb
