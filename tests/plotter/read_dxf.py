# Reads every DXF file of a folder back with ezdxf and writes, per file, the
# audit's verdict and each entity: a polyline with its layer, colour, flags and
# vertices, anything else by its type. ezdxf.readfile raises on a malformed
# file, so a file it cannot read ends the run with a traceback.
import os
import sys

import ezdxf

folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    if not name.endswith('.dxf'):
        continue
    doc = ezdxf.readfile(os.path.join(folder, name))
    audit = doc.audit()
    print('FILE', name, int(audit.has_errors))
    for e in doc.modelspace():
        if e.dxftype() != 'POLYLINE':
            print('ENTITY', e.dxftype())
            continue
        print('POLY', e.dxf.layer, e.dxf.color, e.dxf.flags, len(e.vertices))
        for v in e.vertices:
            x, y, z = v.dxf.location
            print('V %.4f %.4f %.4f' % (x, y, z))
