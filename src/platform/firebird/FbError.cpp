/*
 * Carries a database failure as text plus codes, and sorts it by looking for known ISC codes
 * anywhere in the list, not just first, since the engine may put a general code ahead of the
 * specific one.
 */
#include "FbError.h"

#include <algorithm>
#include <firebird/Interface.h>
#include <iterator>

namespace fb {

// what() gives the text as UTF-8, while text() keeps the QString.
Error::Error(const QString &text, std::vector<intptr_t> codes)
    : std::runtime_error(text.toStdString()), m_text(text), m_codes(std::move(codes))
{
}

bool Error::hasCode(intptr_t code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool Error::isConcurrencyConflict() const
{
    static const intptr_t conflicts[] = {isc_deadlock, isc_update_conflict, isc_lock_conflict,
                                         isc_lock_timeout, isc_concurrent_transaction, isc_read_conflict};
    return std::any_of(std::begin(conflicts), std::end(conflicts), [this](intptr_t c) { return hasCode(c); });
}

bool Error::isDatabaseInUseElsewhere() const
{
    return hasCode(isc_already_opened);
}

bool Error::isCancelled() const
{
    return hasCode(isc_cancelled);
}

} // namespace fb
