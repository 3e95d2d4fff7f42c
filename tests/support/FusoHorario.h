#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <ctime>

// The process's local time zone set to `fuso` (an IANA name) while the object lives, then put back.
class FusoHorario
{
public:
    explicit FusoHorario(const char *fuso) : m_tinha(qEnvironmentVariableIsSet("TZ")), m_antes(qgetenv("TZ"))
    {
        qputenv("TZ", fuso);
        tzset();
    }
    ~FusoHorario()
    {
        if (m_tinha)
            qputenv("TZ", m_antes);
        else
            qunsetenv("TZ");
        tzset();
    }
    FusoHorario(const FusoHorario &) = delete;
    FusoHorario &operator=(const FusoHorario &) = delete;

    // São Paulo's clocks went from 00:00 to 01:00 on 04/11/2018: that midnight never happened there.
    static constexpr const char *kSaoPaulo = "America/Sao_Paulo";
    static QDate diaSemMeiaNoite() { return QDate(2018, 11, 4); }
    // Whether the zone is in effect: noon of 15/01/2018 was at UTC-2 in São Paulo (summer time).
    static bool saoPauloEmVigor() { return QDateTime(QDate(2018, 1, 15), QTime(12, 0)).offsetFromUtc() == -2 * 3600; }

private:
    bool m_tinha;
    QByteArray m_antes;
};
