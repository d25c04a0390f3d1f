// The border between the helper and the engine, where an exception becomes what the engine expects of the member: a
// failure whose HRESULT carries the error number, or, where the member has an exception box, a box and success.
using System;

namespace Orvalex.Basic
{
    public delegate object Work();
    public delegate void Step();

    public static class Guard
    {
        public static object Run(Work work)
        {
            try {
                return work();
            } catch (EngineError) {
                throw;
            } catch (Exception exception) {
                throw new EngineError(ErrorNumbers.Unwrapped(exception));
            }
        }

        // What the .NET code throws goes into `exception`, and the call still succeeds.
        public static void Call(ref INetBox exception, Step step)
        {
            try {
                step();
            } catch (Exception thrown) {
                exception = new NetBox(ErrorNumbers.Unwrapped(thrown));
            }
        }
    }
}
