#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The one way this program writes a CSV line. Two dialects: the command's output, read by
// programs (',' and LF), and the files the screens export, opened by a spreadsheet (';' and
// CR LF). In both a field is quoted when it holds the separator, a quote or a line break, or has
// blanks at its ends that a reader would trim; a quote inside is doubled.
struct DialetoCsv
{
    QChar separador;
    const char *fimDeLinha;
};

inline constexpr DialetoCsv kCsvDoComando{u',', "\n"};
inline constexpr DialetoCsv kCsvDePlanilha{u';', "\r\n"};

// `campos` as one line of `dialeto`, its line end included.
QString LinhaCsv(const QStringList &campos, const DialetoCsv &dialeto);
