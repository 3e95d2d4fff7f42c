/*
 * Parses the command line, has the demo database created in the chosen folder and prints where it
 * went and what it holds. Bad arguments and a help request both end the run before any creation
 * starts. Results and requested help go to stdout, failures to stderr.
 */
#include "DemoDatabase.h"
#include "DemoError.h"
#include "FbError.h"
#include "GeraDemoArguments.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

// Exit codes: 0 done, 1 the database could not be made, 2 bad command line.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    GeraDemoArguments arguments;
    try {
        // mid(1) drops the program name, so the parser sees only the options.
        arguments = GeraDemoArguments::parse(app.arguments().mid(1));
    } catch (const UsageError &e) {
        err << e.text() << "\n\n" << GeraDemoArguments::usage();
        return 2;
    }
    if (arguments.ajuda) {
        out << GeraDemoArguments::usage();
        return 0;
    }

    try {
        QElapsedTimer clock;
        clock.start();
        const demo::DemoResult result = demo::DemoDatabase::create(arguments.pasta, arguments.options);
        // Milliseconds become seconds with one decimal when printed: 1500 ms shows as 1.5 s.
        const double seconds = double(clock.elapsed()) / 1000.0;
        out << "Banco de dados: " << result.paths.databaseFile << '\n'
            << "Configuração: " << result.paths.configFile << '\n'
            << "Lançamentos: " << result.journal.lines << ", empenhos: " << result.journal.commitments
            << " (semente " << arguments.options.semente << ") em " << QString::number(seconds, 'f', 1) << " s\n";
        return 0;
    } catch (const demo::DatabaseExistsError &e) {
        err << e.text() << " Use --substituir para recriá-lo.\n";
    } catch (const demo::DemoError &e) {
        err << e.text() << '\n';
    } catch (const fb::Error &e) {
        err << "Erro do banco de dados: " << e.text() << '\n';
    }
    // The three handlers above only print; they all fall through to this exit code.
    return 1;
}
