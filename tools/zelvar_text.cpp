// zelvar-text: the program's Russian-language functions on the command line,
// for whoever keeps the declension exceptions file. See text/text_tool.h.
#include "text/text_tool.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return zelvar::text::runTextTool(app.arguments().mid(1), in, out, err);
}
