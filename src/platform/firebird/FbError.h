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

private:
    QString m_text;
    std::vector<intptr_t> m_codes;
};

} // namespace fb
