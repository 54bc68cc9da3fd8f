# Help viewer tests.
