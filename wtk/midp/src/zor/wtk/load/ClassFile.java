package zor.wtk.load;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * A class file read far enough to see what it refers to and to redirect some of its calls:
 * the constant pool, the class's names and members, and where each method's code lies.
 * Entries may be added to the pool and instructions patched in place; {@link #bytes} then
 * writes the class again.
 */
public final class ClassFile {
    static final int UTF8 = 1;
    static final int INTEGER = 3;
    static final int FLOAT = 4;
    static final int LONG = 5;
    static final int DOUBLE = 6;
    static final int CLASS = 7;
    static final int STRING = 8;
    static final int FIELD = 9;
    static final int METHOD = 10;
    static final int INTERFACE_METHOD = 11;
    static final int NAME_AND_TYPE = 12;
    static final int METHOD_HANDLE = 15;
    static final int METHOD_TYPE = 16;
    static final int DYNAMIC = 17;
    static final int INVOKE_DYNAMIC = 18;
    static final int MODULE = 19;
    static final int PACKAGE = 20;

    public static final int ACC_PUBLIC = 0x0001;
    public static final int ACC_PROTECTED = 0x0004;
    public static final int ACC_STATIC = 0x0008;
    public static final int ACC_INTERFACE = 0x0200;

    /** A field or method of the class. */
    public static final class Member {
        public final int access;
        public final String name;
        public final String descriptor;

        Member(int access, String name, String descriptor) {
            this.access = access;
            this.name = name;
            this.descriptor = descriptor;
        }
    }

    /** A field, method or interface method the class refers to. */
    public static final class Ref {
        public final int index;
        public final int tag;
        public final String owner;
        public final String name;
        public final String descriptor;

        Ref(int index, int tag, String owner, String name, String descriptor) {
            this.index = index;
            this.tag = tag;
            this.owner = owner;
            this.name = name;
            this.descriptor = descriptor;
        }

        public boolean isField() {
            return tag == FIELD;
        }

        public String toString() {
            return owner.replace('/', '.') + "." + name + (isField() ? "" : descriptor);
        }
    }

    private final byte[] data;
    /** Pool entries by index: tag and the offset of their contents (after the tag). */
    private final int[] tags;
    private final int[] offsets;
    private final String[] utf8;
    private final int poolEnd;
    private final ByteArrayOutputStream added = new ByteArrayOutputStream();
    private int poolCount;

    public final int access;
    public final String name;
    /** Null for java/lang/Object. */
    public final String superName;
    public final List<String> interfaces = new ArrayList<String>();
    public final List<Member> fields = new ArrayList<Member>();
    public final List<Member> methods = new ArrayList<Member>();
    /** The start and end offsets of each method's code, in pairs. */
    private final List<int[]> codes = new ArrayList<int[]>();

    public ClassFile(byte[] data) {
        this.data = data.clone();
        if (u4(0) != 0xCAFEBABEL) {
            throw new ClassFormatError("not a class file");
        }
        poolCount = u2(8);
        tags = new int[poolCount];
        offsets = new int[poolCount];
        utf8 = new String[poolCount];
        int at = 10;
        for (int i = 1; i < poolCount; i++) {
            int tag = u1(at);
            tags[i] = tag;
            offsets[i] = at + 1;
            switch (tag) {
                case UTF8:
                    int length = u2(at + 1);
                    utf8[i] = modifiedUtf8(at + 3, length);
                    at += 3 + length;
                    break;
                case INTEGER: case FLOAT: case FIELD: case METHOD: case INTERFACE_METHOD:
                case NAME_AND_TYPE: case DYNAMIC: case INVOKE_DYNAMIC:
                    at += 5;
                    break;
                case LONG: case DOUBLE:
                    at += 9;
                    i++;
                    break;
                case CLASS: case STRING: case METHOD_TYPE: case MODULE: case PACKAGE:
                    at += 3;
                    break;
                case METHOD_HANDLE:
                    at += 4;
                    break;
                default:
                    throw new ClassFormatError("unknown constant pool tag " + tag);
            }
        }
        poolEnd = at;
        access = u2(at);
        name = className(u2(at + 2));
        int superIndex = u2(at + 4);
        superName = superIndex == 0 ? null : className(superIndex);
        int count = u2(at + 6);
        at += 8;
        for (int i = 0; i < count; i++, at += 2) {
            interfaces.add(className(u2(at)));
        }
        at = members(at, fields, false);
        members(at, methods, true);
    }

    private int members(int at, List<Member> into, boolean methods) {
        int count = u2(at);
        at += 2;
        for (int i = 0; i < count; i++) {
            into.add(new Member(u2(at), utf8(u2(at + 2)), utf8(u2(at + 4))));
            int attributes = u2(at + 6);
            at += 8;
            for (int a = 0; a < attributes; a++) {
                int length = (int) u4(at + 2);
                if (methods && "Code".equals(utf8(u2(at)))) {
                    int codeLength = (int) u4(at + 10);
                    codes.add(new int[] {at + 14, at + 14 + codeLength});
                }
                at += 6 + length;
            }
        }
        return at;
    }

    // ---- Reading the pool.

    public String utf8(int index) {
        if (index <= 0 || index >= utf8.length || utf8[index] == null) {
            throw new ClassFormatError("bad constant pool index " + index);
        }
        return utf8[index];
    }

    public String className(int index) {
        return utf8(u2(offsetOf(index, CLASS)));
    }

    private int offsetOf(int index, int tag) {
        if (index <= 0 || index >= tags.length || tags[index] != tag) {
            throw new ClassFormatError("constant pool entry " + index + " is not of kind " + tag);
        }
        return offsets[index];
    }

    /** Every class the pool names: classes, and array types as their descriptors. */
    public List<String> classNames() {
        List<String> names = new ArrayList<String>();
        for (int i = 1; i < tags.length; i++) {
            if (tags[i] == CLASS) {
                names.add(className(i));
            }
        }
        return names;
    }

    /** Every descriptor of a method type constant or a dynamic call site. */
    public List<String> otherDescriptors() {
        List<String> descriptors = new ArrayList<String>();
        for (int i = 1; i < tags.length; i++) {
            if (tags[i] == METHOD_TYPE) {
                descriptors.add(utf8(u2(offsets[i])));
            } else if (tags[i] == INVOKE_DYNAMIC || tags[i] == DYNAMIC) {
                descriptors.add(utf8(u2(offsetOf(u2(offsets[i] + 2), NAME_AND_TYPE) + 2)));
            }
        }
        return descriptors;
    }

    /** Whether the class uses dynamic call sites or method handles, which CLDC lacks. */
    public boolean usesDynamicLinking() {
        for (int i = 1; i < tags.length; i++) {
            int tag = tags[i];
            if (tag == INVOKE_DYNAMIC || tag == DYNAMIC || tag == METHOD_HANDLE
                    || tag == METHOD_TYPE) {
                return true;
            }
        }
        return false;
    }

    public List<Ref> refs() {
        List<Ref> refs = new ArrayList<Ref>();
        for (int i = 1; i < tags.length; i++) {
            int tag = tags[i];
            if (tag == FIELD || tag == METHOD || tag == INTERFACE_METHOD) {
                int at = offsets[i];
                int nameAndType = offsetOf(u2(at + 2), NAME_AND_TYPE);
                refs.add(new Ref(i, tag, className(u2(at)), utf8(u2(nameAndType)),
                        utf8(u2(nameAndType + 2))));
            }
        }
        return refs;
    }

    // ---- Changing the class.

    /** Adds a method reference to the pool and returns its index. */
    public int addMethodRef(String owner, String name, String descriptor) {
        int ownerName = addUtf8(owner);
        int owned = add(CLASS, ownerName, -1);
        int nameAndType = add(NAME_AND_TYPE, addUtf8(name), addUtf8(descriptor));
        return add(METHOD, owned, nameAndType);
    }

    private int addUtf8(String text) {
        byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
        added.write(UTF8);
        added.write(bytes.length >> 8);
        added.write(bytes.length);
        added.write(bytes, 0, bytes.length);
        return poolCount++;
    }

    private int add(int tag, int first, int second) {
        added.write(tag);
        added.write(first >> 8);
        added.write(first);
        if (second >= 0) {
            added.write(second >> 8);
            added.write(second);
        }
        return poolCount++;
    }

    /** Calls on every invoke instruction of the class's code. */
    public interface InvokeVisitor {
        void visit(int offset, int opcode, int poolIndex);
    }

    public void forEachInvoke(InvokeVisitor visitor) {
        for (int[] code : codes) {
            int start = code[0];
            int at = start;
            while (at < code[1]) {
                int opcode = u1(at);
                if (opcode >= INVOKEVIRTUAL && opcode <= INVOKEINTERFACE) {
                    visitor.visit(at, opcode, u2(at + 1));
                }
                at += Opcodes.length(data, at, start);
            }
        }
    }

    static final int INVOKEVIRTUAL = 0xB6;
    static final int INVOKESPECIAL = 0xB7;
    static final int INVOKESTATIC = 0xB8;
    static final int INVOKEINTERFACE = 0xB9;
    static final int NOP = 0x00;

    /** Makes the invoke instruction at the offset an invokestatic of the pool entry. */
    public void makeStaticCall(int offset, int poolIndex) {
        int opcode = u1(offset);
        data[offset] = (byte) INVOKESTATIC;
        data[offset + 1] = (byte) (poolIndex >> 8);
        data[offset + 2] = (byte) poolIndex;
        if (opcode == INVOKEINTERFACE) {
            data[offset + 3] = NOP;
            data[offset + 4] = NOP;
        }
    }

    /** Points a field or method reference at another owner, added to the pool. */
    public void setOwner(int refIndex, String owner) {
        int at = offsetOf(refIndex, tags[refIndex] == FIELD ? FIELD : tags[refIndex]);
        int owned = add(CLASS, addUtf8(owner), -1);
        data[at] = (byte) (owned >> 8);
        data[at + 1] = (byte) owned;
    }

    public boolean changed() {
        return added.size() > 0;
    }

    public byte[] bytes() {
        if (poolCount > 0xFFFF) {
            throw new ClassFormatError(name + ": the constant pool would overflow");
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream(data.length + added.size());
        try {
            DataOutputStream d = new DataOutputStream(out);
            d.write(data, 0, 8);
            d.writeShort(poolCount);
            d.write(data, 10, poolEnd - 10);
            added.writeTo(d);
            d.write(data, poolEnd, data.length - poolEnd);
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
        return out.toByteArray();
    }

    // ---- Bytes.

    private int u1(int at) {
        check(at, 1);
        return data[at] & 0xFF;
    }

    private int u2(int at) {
        check(at, 2);
        return ((data[at] & 0xFF) << 8) | (data[at + 1] & 0xFF);
    }

    private long u4(int at) {
        check(at, 4);
        return ((long) u2(at) << 16) | u2(at + 2);
    }

    private void check(int at, int length) {
        if (at < 0 || at + length > data.length) {
            throw new ClassFormatError("truncated class file");
        }
    }

    private String modifiedUtf8(int at, int length) {
        check(at, length);
        StringBuilder text = new StringBuilder(length);
        int end = at + length;
        while (at < end) {
            int c = data[at++] & 0xFF;
            if (c < 0x80) {
                text.append((char) c);
            } else if ((c & 0xE0) == 0xC0 && at < end) {
                text.append((char) (((c & 0x1F) << 6) | (data[at++] & 0x3F)));
            } else if ((c & 0xF0) == 0xE0 && at + 1 < end) {
                text.append((char) (((c & 0x0F) << 12) | ((data[at] & 0x3F) << 6)
                        | (data[at + 1] & 0x3F)));
                at += 2;
            } else {
                throw new ClassFormatError("bad modified UTF-8 in the constant pool");
            }
        }
        return text.toString();
    }
}
