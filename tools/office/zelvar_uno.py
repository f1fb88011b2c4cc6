#!/usr/bin/python3
"""The office suite for Zelvar: one LibreOffice reached through UNO.

Zelvar starts this script and talks to it over its standard input and
output, one JSON request a line and one JSON answer a line:

    {"op": "connect", "pipe": "...", "soffice": "...", "headless": false}
    {"ok": true, "started": true}

Every answer has "ok"; a failed request answers {"ok": false, "error": text}
and leaves the script ready for the next one. The script ends at the end of
its input; the office and its documents stay, except an office that the
request "quit" ends.
"""

import json
import os
import signal
import subprocess
import sys
import threading
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import DisposedException
from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK

# What a document is saved as, by the kind of document.
FILTERS = {
    "text": {"odt": "writer8", "fodt": "OpenDocument Text Flat XML", "docx": "MS Word 2007 XML", "doc": "MS Word 97",
             "pdf": "writer_pdf_Export", "txt": "Text (encoded)"},
    "sheet": {"ods": "calc8", "xlsx": "Calc MS Excel 2007 XML", "pdf": "calc_pdf_Export",
              "csv": "Text - txt - csv (StarCalc)"},
}
# Filter options: UTF-8 text; for CSV comma, double quote, UTF-8, from row 1.
FILTER_OPTIONS = {"txt": "UTF8", "csv": "44,34,76,1"}


class Failure(Exception):
    pass


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def message(error):
    text = getattr(error, "Message", None)
    return text if text else "%s: %s" % (type(error).__name__, error)


class Office:
    def __init__(self):
        self.desktop = None
        self.context = None
        self.document = None
        self.process = None  # the office this script started

    # ---- the connection ----

    def connect(self, req):
        pipe = req.get("pipe") or ""
        if not pipe:
            raise Failure("no pipe name")
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe
        started = False
        try:
            context = resolver.resolve(url)
        except NoConnectException:
            soffice = req.get("soffice") or ""
            if not soffice:
                # Not to be started here: waited for, when asked to.
                deadline = time.monotonic() + float(req.get("wait", 0))
                context = None
                while context is None:
                    if time.monotonic() > deadline:
                        raise Failure("no office listens on pipe " + pipe)
                    time.sleep(0.2)
                    try:
                        context = resolver.resolve(url)
                    except NoConnectException:
                        pass
                return self.attach(context, False)
            args = [soffice, "--accept=pipe,name=%s;urp;" % pipe, "--norestore", "--nologo", "--nodefault"]
            if req.get("headless"):
                args += ["--headless", "--invisible"]
            if req.get("profile"):
                args.append("-env:UserInstallation=" + req["profile"])
            try:
                # A session of its own: the office is the user's, it stays
                # when this script ends.
                self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL, start_new_session=True)
            except OSError as e:
                raise Failure("cannot start %s: %s" % (soffice, e))
            started = True
            deadline = time.monotonic() + float(req.get("timeout", 60))
            context = None
            while context is None:
                try:
                    context = resolver.resolve(url)
                except NoConnectException:
                    # A starter that hands its work to an office already
                    # running ends at once with 0; any other end is a failure.
                    code = self.process.poll()
                    if code not in (None, 0) or time.monotonic() > deadline:
                        self.stop_started()
                        raise Failure("the office did not start (%s)" % ("exit code %d" % code if code else "timed out"))
                    time.sleep(0.2)
        return self.attach(context, started)

    def attach(self, context, started):
        smgr = context.ServiceManager
        self.context = context
        self.desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        if self.desktop is None:
            raise Failure("no desktop")
        answer = {"started": started}
        if self.process is not None:
            answer["pid"] = self.process.pid
        return answer

    def stop_started(self):
        if self.process is None:
            return
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except OSError:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            pass
        self.process = None

    def quit(self, req):
        """Ends the office when this script started it (or when asked to in any case)."""
        if self.process is None and not req.get("force"):
            return {"ended": False}
        desktop, self.desktop, self.document = self.desktop, None, None
        if desktop is not None:
            try:
                desktop.terminate()
            except Exception:
                pass  # the bridge goes down with the office
        if self.process is not None:
            try:
                self.process.wait(float(req.get("timeout", 20)))
            except subprocess.TimeoutExpired:
                pass
            # what the starter left of its group
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except OSError:
                pass
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                pass
            self.process = None
        return {"ended": True}

    def need_desktop(self):
        if self.desktop is None:
            raise Failure("not connected")
        return self.desktop

    def need_document(self):
        if self.document is None:
            raise Failure("no document")
        return self.document

    # ---- documents ----

    def open(self, req):
        desktop = self.need_desktop()
        url = req.get("url") or "private:factory/swriter"
        props = []
        if req.get("hidden"):
            props.append(prop("Hidden", True))
        if req.get("asTemplate"):
            props.append(prop("AsTemplate", True))
        elif req.get("editTemplate"):
            # A template file opened as itself, to be edited.
            props.append(prop("AsTemplate", False))
        props.append(prop("MacroExecutionMode", int(req.get("macro", 0))))
        document = desktop.loadComponentFromURL(url, "_blank", 0, tuple(props))
        if document is None:
            raise Failure("cannot load " + url)
        self.document = document
        return {"url": document.getURL()}

    def find(self, req):
        """Takes the document open in the office from this file ("path") as the document."""
        path = os.path.realpath(req.get("path") or "")
        for component in self.components():
            try:
                url = component.getURL()
                if url.startswith("file://localhost/"):
                    url = "file:///" + url[len("file://localhost/"):]
                if url.startswith("file:") and os.path.realpath(uno.fileUrlToSystemPath(url)) == path:
                    self.document = component
                    return {"found": True}
            except Exception:
                pass
        return {"found": False}

    def state(self, req):
        """Whether the document is still open in the office, and changed since loaded or saved."""
        document = self.document
        if document is None:
            return {"open": False, "modified": False}
        try:
            modified = bool(document.isModified())
            # A document whose window was closed is gone from the desktop
            # even before it is disposed.
            if document.getCurrentController() is None:
                raise DisposedException()
        except DisposedException:
            self.document = None
            return {"open": False, "modified": False}
        return {"open": True, "modified": modified}

    def front(self, req):
        """Brings the document's window to the front."""
        frame = self.need_document().getCurrentController().getFrame()
        window = frame.getContainerWindow()
        window.setVisible(True)
        try:
            window.toFront()
        except AttributeError:
            pass
        window.setFocus()
        frame.activate()
        return {}

    def print_dialog(self, req):
        """Opens the office's print dialog for the document; answers at once, the dialog is the user's."""
        document = self.need_document()
        frame = document.getCurrentController().getFrame()
        helper = self.context.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", self.context)
        self.front(req)

        def run():
            try:
                helper.executeDispatch(frame, ".uno:Print", "", 0, ())
            except Exception:
                pass  # a document closed meanwhile

        threading.Thread(target=run, daemon=True).start()
        return {}

    def kind(self):
        document = self.need_document()
        if document.supportsService("com.sun.star.text.TextDocument"):
            return "text"
        if document.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
            return "sheet"
        return "other"

    def visible(self, req):
        document = self.need_document()
        try:
            window = document.getCurrentController().getFrame().getContainerWindow()
            window.setVisible(bool(req.get("value")))
        except Exception as e:
            # A headless office may give a hidden document no window to
            # show: there is nothing to show then.
            return {"shown": False, "why": message(e)}
        if req.get("value"):
            try:
                window.setFocus()
                document.getCurrentController().getFrame().activate()
            except Exception:
                pass
        return {"shown": True}

    def save(self, req):
        document = self.need_document()
        path = req.get("path") or ""
        fmt = (req.get("format") or os.path.splitext(path)[1].lstrip(".")).lower()
        filters = FILTERS.get(self.kind(), {})
        if fmt not in filters:
            raise Failure("cannot save as " + fmt)
        props = [prop("FilterName", filters[fmt]), prop("Overwrite", True)]
        if fmt in FILTER_OPTIONS:
            props.append(prop("FilterOptions", FILTER_OPTIONS[fmt]))
        document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(path)), tuple(props))
        return {}

    def close(self, req):
        document, self.document = self.document, None
        if document is not None:
            try:
                # Closed without a question: whoever asks closing knows.
                document.setModified(False)
            except Exception:
                pass
            try:
                document.close(True)
            except DisposedException:
                pass
            except Exception:
                document.dispose()
        return {}

    def components(self):
        found = []
        enum = self.need_desktop().getComponents().createEnumeration()
        while enum.hasMoreElements():
            found.append(enum.nextElement())
        return found

    def count(self, req):
        """How many documents the office has open."""
        return {"count": len(self.components())}

    def texts(self, req):
        """The text of every text document open in the office."""
        found = []
        for component in self.components():
            if component.supportsService("com.sun.star.text.TextDocument"):
                found.append(component.getText().getString())
        return {"texts": found}

    def close_all(self, req):
        """Closes every document of the office without saving."""
        self.document = None
        for component in self.components():
            try:
                component.close(True)
            except Exception:
                component.dispose()
        return {}

    def text(self, req):
        """The text of the document, paragraphs by line (for checks)."""
        return {"text": self.need_document().getText().getString()}

    # ---- text documents ----

    def descriptor(self, search, case_sensitive, words):
        d = self.need_document().createReplaceDescriptor()
        d.SearchString = search
        d.SearchCaseSensitive = bool(case_sensitive)
        d.SearchWords = bool(words)
        return d

    def replace_one(self, item):
        search = item.get("search") or ""
        if not search:
            return 0
        document = self.need_document()
        replace = item.get("replace") or ""
        if item.get("paragraphs") and ("\n" in replace or "\r" in replace):
            # Each line its own paragraph, where the text stands.
            found = document.findAll(self.descriptor(search, item.get("caseSensitive"), item.get("words")))
            lines = replace.replace("\r\n", "\n").replace("\r", "\n").split("\n")
            count = found.getCount()
            for i in range(count):
                where = found.getByIndex(i)
                text = where.getText()
                cursor = text.createTextCursorByRange(where)
                cursor.setString("")
                for n, line in enumerate(lines):
                    if n:
                        text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
                    text.insertString(cursor, line, False)
            return count
        d = self.descriptor(search, item.get("caseSensitive"), item.get("words"))
        d.ReplaceString = replace
        return document.replaceAll(d)

    def replace_all(self, req):
        return {"count": self.replace_one(req)}

    def replace_each(self, req):
        return {"counts": [self.replace_one(item) for item in req.get("items", [])]}

    def spellings(self, req):
        """For each text beginning with "@", the distinct spellings the document holds of it, letter case aside."""
        document = self.need_document()
        # One search for every word that begins with "@"; a text is found
        # where such a word begins with it.
        d = document.createSearchDescriptor()
        d.SearchString = "@[A-Za-z0-9_]+"
        d.SearchRegularExpression = True
        words = set()
        found = document.findAll(d)
        for i in range(found.getCount()):
            words.add(found.getByIndex(i).getString())
        result = []
        for search in req.get("texts", []):
            seen = []
            key = (search or "").lower()
            if key:
                for word in sorted(words):
                    spelling = word[:len(key)]
                    if spelling.lower() == key and spelling not in seen:
                        seen.append(spelling)
            result.append(seen)
        return {"spellings": result}

    def bookmark(self, req):
        """A bookmark's anchor: underlined on request, its text replaced by "text" when given."""
        document = self.need_document()
        bookmarks = document.getBookmarks()
        name = req.get("name") or ""
        if not bookmarks.hasByName(name):
            return {"found": False}
        anchor = bookmarks.getByName(name).getAnchor()
        if req.get("text") is not None:
            anchor.setString(req["text"])
        if req.get("underline"):
            anchor.setPropertyValue("CharUnderline", 1)
        return {"found": True}

    def field(self, req):
        """Text at a named field: a bookmark, else a user field, else an input field with that hint."""
        document = self.need_document()
        name = req.get("name") or ""
        value = req.get("text") or ""
        if document.getBookmarks().hasByName(name):
            document.getBookmarks().getByName(name).getAnchor().setString(value)
            return {"found": True}
        masters = document.getTextFieldMasters()
        master = "com.sun.star.text.fieldmaster.User." + name
        if masters.hasByName(master):
            masters.getByName(master).setPropertyValue("Content", value)
            document.getTextFields().refresh()
            return {"found": True}
        fields = document.getTextFields().createEnumeration()
        found = False
        while fields.hasMoreElements():
            f = fields.nextElement()
            if f.supportsService("com.sun.star.text.TextField.Input") and f.getPropertyValue("Hint") == name:
                f.setPropertyValue("Content", value)
                found = True
        if found:
            document.getTextFields().refresh()
        return {"found": found}

    # ---- spreadsheets ----

    def cells(self, req):
        """Texts into the sheet, a row of values a row of cells, from (column, row)."""
        sheets = self.need_document().getSheets()
        sheet = sheets.getByIndex(int(req.get("sheet", 0)))
        column = int(req.get("column", 0))
        row = int(req.get("row", 0))
        for r, values in enumerate(req.get("rows", [])):
            for c, value in enumerate(values):
                if value:
                    sheet.getCellByPosition(column + c, row + r).setString(value)
        return {}

    def cell(self, req):
        sheet = self.need_document().getSheets().getByIndex(int(req.get("sheet", 0)))
        return {"text": sheet.getCellByPosition(int(req["column"]), int(req["row"])).getString()}


def main():
    sys.stdin.reconfigure(encoding="utf-8")
    sys.stdout.reconfigure(encoding="utf-8")
    office = Office()
    ops = {
        "connect": office.connect, "quit": office.quit, "open": office.open, "visible": office.visible,
        "save": office.save, "close": office.close, "text": office.text, "replaceAll": office.replace_all,
        "replaceEach": office.replace_each, "spellings": office.spellings, "bookmark": office.bookmark,
        "field": office.field, "cells": office.cells, "cell": office.cell, "count": office.count,
        "closeAll": office.close_all, "texts": office.texts, "find": office.find, "state": office.state,
        "front": office.front, "print": office.print_dialog,
    }
    print(json.dumps({"ok": True, "ready": True}), flush=True)
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            req = json.loads(line)
            op = ops.get(req.get("op"))
            if op is None:
                raise Failure("unknown request %r" % req.get("op"))
            answer = op(req)
            answer["ok"] = True
        except Exception as e:  # every failure is the caller's to tell
            answer = {"ok": False, "error": message(e)}
        print(json.dumps(answer, ensure_ascii=True), flush=True)


if __name__ == "__main__":
    main()
