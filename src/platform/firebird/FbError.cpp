#include "FbError.h"

#include <algorithm>

namespace fb {

Error::Error(const QString &text, std::vector<intptr_t> codes)
    : std::runtime_error(text.toStdString()), m_text(text), m_codes(std::move(codes))
{
}

bool Error::hasCode(intptr_t code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

} // namespace fb
