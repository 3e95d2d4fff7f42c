/*
 * Keeps the message twice: UTF-8 for what(), QString for message().
 */
#include "MemError.h"

namespace mem
{

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

} // namespace mem
